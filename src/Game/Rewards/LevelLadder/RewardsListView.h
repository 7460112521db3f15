#pragma once

#include "Game/Rewards/LevelLadder/RewardItemsView.h"

namespace rewards {

/// A list of rewards that are only on show, such as those that a stage may drop.
class RewardsListView final : public RewardItemsView {
public:
    void SetUp(RewardList rewards, engine::Ref<hero::SpellCardService> spellCardService);

private:
    engine::Template<SpellRewardItem> spellRewardItem;
    engine::Template<> gemBundleItem;
    bool replaceGemsToBundle = true;  // one picture stands for all the gear gems

    ENGINE_FIELDS(RewardsListView, spellRewardItem, gemBundleItem, replaceGemsToBundle)
};

}  // namespace rewards
