// The small views of one reward, with its count.
#pragma once

#include <optional>
#include <string>

#include "Game/Rewards/Items/ReactorAnimatorsPlay.h"
#include "Game/Rewards/Variations/Reward.h"

namespace common {
class AbstractSwitcher;
}

namespace hero {
class GemView;
}

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace rewards {

class RewardItemBase : public engine::Component {
public:
    /// `isDoubleReward` marks a reward that an advertisement has doubled.
    virtual void Initialize(const RewardPtr& reward, bool isDoubleReward) = 0;
};

/// Any reward as an icon. One without a sprite, such as a gear gem, leaves the icon as it is.
class RewardItem final : public RewardItemBase {
public:
    void Initialize(const RewardPtr& reward, bool isDoubleReward) override;
    engine::Sprite GetRewardImage(const RewardPtr& reward) const;
    /// Back to the authored icon.
    void RestoreIcon();

private:
    engine::Ref<RewardImagesConfig> rewardsImageConfig;
    engine::Ref<casting::SpellCollectionConfig> spellsConfig;
    engine::Ref<ui::Image> iconField;
    engine::Ref<ui::Text> countTextField;
    std::string countFormat = "x{0}";
    std::string chestDoubleFormat = "x{0}";
    std::vector<engine::Ref<common::AbstractSwitcher>> rewardDoubleSwitchers;  // the second look is "doubled"
    std::optional<engine::Sprite> _authoredIcon;

    ENGINE_FIELDS(RewardItem, rewardsImageConfig, spellsConfig, iconField, countTextField, countFormat,
                  chestDoubleFormat, rewardDoubleSwitchers)
};

/// A gear gem; any other reward leaves it untouched.
class GemRewardItem final : public RewardItemBase {
public:
    void Initialize(const RewardPtr& reward, bool isDoubleReward) override;

private:
    engine::Ref<hero::GemView> gemView;
    engine::Ref<ui::Text> countTextField;
    std::string countFormat = "x{0}";
    std::vector<engine::Ref<common::AbstractSwitcher>> rewardDoubleSwitchers;

    ENGINE_FIELDS(GemRewardItem, gemView, countTextField, countFormat, rewardDoubleSwitchers)
};

/// An item of the list with which the opening of a chest ends.
class RewardItemForChestAllRewardsList final : public AnimatedListItem {
public:
    RewardItemBase& RewardItem() const { return *rewardItem; }

private:
    engine::Ref<RewardItemBase> rewardItem;

    ENGINE_FIELDS(RewardItemForChestAllRewardsList, rewardItem)
};

}  // namespace rewards
