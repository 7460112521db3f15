/*
 * Sets the two images of a gem's icon, with the form chosen by rarity and the effect by the gem
 * itself, both from the picture collection.
 */
#include "Game/Hero/GemsSystem/GemView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Image.h"
#include "Game/Hero/GemsSystem/GemsUIInfoCollection.h"

namespace hero {

ENGINE_REGISTER(GemView)

void GemView::SetUp(const Gem& gem) {
    SetUp(gemsUIInfoCollection->GetGemFormIcon(gem.Rarity()), gemsUIInfoCollection->GetGemEffectIcon(gem));
}

void GemView::SetUp(engine::Sprite form, engine::Sprite effect) {
    gemFormImage->SetSprite(std::move(form));
    gemEffectImage->SetSprite(std::move(effect));
}

}  // namespace hero
