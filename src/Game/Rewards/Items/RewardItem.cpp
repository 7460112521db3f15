/*
 * Fills small reward views with an icon or gem, a count and a normal or doubled look. The general
 * item swaps its icon for the reward's sprite and remembers the authored one, so that a reused
 * view can be reset. The gem item hands a gear gem to its own gem view instead.
 */
#include "Game/Rewards/Items/RewardItem.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"
#include "Game/Hero/GemsSystem/GemView.h"
#include "Game/Rewards/Configs/RewardImagesConfig.h"
#include "Game/Rewards/Variations/ChestReward.h"
#include "Game/Rewards/Variations/RewardKinds.h"

namespace rewards {

ENGINE_REGISTER(RewardItem)
ENGINE_REGISTER(GemRewardItem)
ENGINE_REGISTER(RewardItemForChestAllRewardsList)

void RewardItem::Initialize(const RewardPtr& reward, bool isDoubleReward) {
    const int count = engine::Require(reward, "reward").Count;
    if (const engine::Sprite icon = GetRewardImage(reward)) {
        // The authored sprite is saved on the first replacement only; later the field holds an
        // earlier reward's sprite, which must not be saved over it.
        _authoredIcon = _authoredIcon.value_or(iconField->GetSprite());
        iconField->SetSprite(icon);
    }
    // A doubled chest shows the factor 2 in its own format, while other rewards show their count
    // as it stands.
    const bool isDoubledChest = isDoubleReward && reward->As<ChestReward>();
    countTextField->SetText(isDoubledChest ? engine::Format(chestDoubleFormat, 2)
                                           : engine::Format(countFormat, count));
    // The flag is inverted because the switchers' second look is the doubled one.
    common::SwitchAll(rewardDoubleSwitchers, !isDoubleReward);
}

engine::Sprite RewardItem::GetRewardImage(const RewardPtr& reward) const {
    return Reward::TryGetRewardSprite(reward, *rewardsImageConfig, *spellsConfig);
}

void RewardItem::RestoreIcon() {
    if (_authoredIcon) {
        iconField->SetSprite(*_authoredIcon);
    }
}

void GemRewardItem::Initialize(const RewardPtr& reward, bool isDoubleReward) {
    // The cast also gives null for a null reward, so that is ignored here, whereas `RewardItem`
    // requires one.
    if (const auto* gem = dynamic_cast<const GemReward*>(reward.get())) {
        gemView->SetUp(hero::Gem(gem->GemRow));
        countTextField->SetText(engine::Format(countFormat, gem->Count));
        common::SwitchAll(rewardDoubleSwitchers, !isDoubleReward);
    }
}

}  // namespace rewards
