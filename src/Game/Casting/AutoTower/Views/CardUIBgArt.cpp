#include "Game/Casting/AutoTower/Views/CardUIBgArt.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Image.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"

namespace casting {

ENGINE_REGISTER(FullCardUIBgArt)

void FullCardUIBgArt::Initialize(const SpellConfig& config) {
    outerBackgroundImage->SetSprite(config.Rarity().background);
    frameImage->SetSprite(config.Rarity().frame);
    cardArt->SetSprite(config.cardSprite);
}

}  // namespace casting
