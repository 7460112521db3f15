#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"

namespace rewards {
class RewardImagesConfig;
}  // namespace rewards

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace hero {

/// The universal shards that an upgrade spends on top of the card's own.
class UniversalShardsPriceView final : public engine::Component {
public:
    void Show(boot::RareType rareType, int shardsCount, bool isEnough);
    void Hide();

private:
    engine::Ref<ui::Text> priceField;
    engine::Ref<ui::Image> imageField;
    engine::Ref<rewards::RewardImagesConfig> imagesConfig;
    std::vector<engine::Ref<common::AbstractSwitcher>> isEnoughShardsSwitchers;  // first: enough

    ENGINE_FIELDS(UniversalShardsPriceView, priceField, imageField, imagesConfig, isEnoughShardsSwitchers)
};

}  // namespace hero
