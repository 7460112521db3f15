/*
 * Copies a spell's art into card widgets: the full card takes background and frame from the rarity
 * and the picture from the spell, while the small one hands the whole config to its frame view.
 */
#include "Game/Casting/AutoTower/Views/CardUIBgArt.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Image.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Rewards/Widgets/SpellSmallFrameView.h"

namespace casting {

ENGINE_REGISTER(FullCardUIBgArt)
ENGINE_REGISTER(SpellSmallFrameBgArt)

void FullCardUIBgArt::Initialize(const SpellConfig& config) {
    outerBackgroundImage->SetSprite(config.Rarity().background);
    frameImage->SetSprite(config.Rarity().frame);
    cardArt->SetSprite(config.cardSprite);
}

void SpellSmallFrameBgArt::Initialize(const SpellConfig& config) {
    spellSmallFrameView->InitializeSpellFrame(config);
}

}  // namespace casting
