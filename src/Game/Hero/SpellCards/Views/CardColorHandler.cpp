/*
 * Paints a card in one rarity's colours: two groups of images take one colour each, either group
 * may be empty, and the single border is coloured without a check for its link.
 */
#include "Game/Hero/SpellCards/Views/CardColorHandler.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Image.h"
#include "Game/Casting/AutoTower/Configs/RarityConfig.h"

namespace hero {

ENGINE_REGISTER(CardColorHandler)

void CardColorHandler::SetColors(const casting::RarityColorConfig& config) {
    for (const engine::Ref<ui::Image>& image : firstColorImages) {
        image->SetColor(config.firstColor);
    }
    for (const engine::Ref<ui::Image>& image : secondColorImages) {
        image->SetColor(config.secondColor);
    }
    borderImage->SetColor(config.borderColor);
}

}  // namespace hero
