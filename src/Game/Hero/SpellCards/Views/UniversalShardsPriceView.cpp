/*
 * Shows or hides a price in shards by switching its whole owner object, which Show activates only
 * after the sprite, number and enough-or-not look are set, so the previous price doesn't appear
 * first.
 */
#include "Game/Hero/SpellCards/Views/UniversalShardsPriceView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Rewards/Configs/RewardImagesConfig.h"

namespace hero {

ENGINE_REGISTER(UniversalShardsPriceView)

void UniversalShardsPriceView::Show(boot::RareType rareType, int shardsCount, bool isEnough) {
    imageField->SetSprite(imagesConfig->GetShardView(rareType).sprite);
    priceField->SetText(std::to_string(shardsCount));
    common::SwitchAll(isEnoughShardsSwitchers, isEnough);
    Owner().SetActive(true);
}

void UniversalShardsPriceView::Hide() {
    Owner().SetActive(false);
}

}  // namespace hero
