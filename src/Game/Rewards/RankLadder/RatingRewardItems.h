// The reward items of the rank ladder, which follow the look of their row.
#pragma once

#include "Game/Rewards/Items/ProgressChestRewardItem.h"
#include "Game/Rewards/Items/RewardItem.h"
#include "Game/Rewards/Items/SpellRewardItem.h"
#include "Game/Rewards/RankLadder/RankRowSwitchers.h"

namespace rewards {

// All that RankView needs from an item. The row keeps its different item kinds through this
// interface, refreshes them together and passes their transforms to the collect particles.
class IRatingViewRefreshState {
public:
    // Virtual, so that an item can be destroyed correctly through a pointer to the interface.
    virtual ~IRatingViewRefreshState() = default;
    virtual engine::Ref<engine::Transform> Transform() const = 0;
    virtual void Refresh(RankRowState state) = 0;
};

// Gives an item its own list of switchers, separate from the row's, so the two can be given
// different looks.
class RatingItemBase : public engine::Component, public IRatingViewRefreshState {
public:
    engine::Ref<engine::Transform> Transform() const override { return GetTransform(); }
    // Applies the state as given; the adjustments that RankView::SetView makes for the row are not
    // repeated here.
    void Refresh(RankRowState state) override { SwitchAll(rankRowSwitchers, state); }

private:
    RankRowSwitchers rankRowSwitchers;

    ENGINE_FIELDS(RatingItemBase, rankRowSwitchers)
};

// The fallback item, for a reward that is neither a chest nor shown as a spell card.
class RatingRewardItem final : public RatingItemBase {
public:
    void Initialize(const RewardPtr& reward, RankRowState state);

private:
    engine::Ref<RewardItem> rewardItem;

    ENGINE_FIELDS(RatingRewardItem, rewardItem)
};

class RatingChestRewardItem final : public RatingItemBase {
public:
    // Takes the chest by its own type, so the caller has to cast the reward first, as
    // RankView::SpawnItem does.
    void Initialize(const std::shared_ptr<ChestReward>& chest, RankRowState state);

private:
    engine::Ref<ProgressChestRewardItem> chestItem;

    ENGINE_FIELDS(RatingChestRewardItem, chestItem)
};

/// A new spell.
class CardRatingRewardItem final : public RatingItemBase {
public:
    // The card is only read during the call; the item keeps no reference to it.
    void Initialize(const hero::SpellCard& card, RankRowState state);

private:
    engine::Ref<SpellProgressItem> spellProgressItem;

    ENGINE_FIELDS(CardRatingRewardItem, spellProgressItem)
};

}  // namespace rewards
