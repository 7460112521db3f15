/*
 * Each item first fills its inner widget and then applies the row's look through Refresh, so one
 * Initialize call leaves it ready to show.
 */
#include "Game/Rewards/RankLadder/RatingRewardItems.h"

#include "Engine/Assets/Register.h"
#include "Game/Hero/SpellCards/SpellCard.h"

namespace rewards {

ENGINE_REGISTER(RatingRewardItem)
ENGINE_REGISTER(RatingChestRewardItem)
ENGINE_REGISTER(CardRatingRewardItem)

void RatingRewardItem::Initialize(const RewardPtr& reward, RankRowState state) {
    rewardItem->Initialize(reward, false);
    Refresh(state);
}

void RatingChestRewardItem::Initialize(const std::shared_ptr<ChestReward>& chest, RankRowState state) {
    chestItem->Initialize(chest, false);
    Refresh(state);
}

void CardRatingRewardItem::Initialize(const hero::SpellCard& card, RankRowState state) {
    // The widget takes the card's config, not the card, and the dereference requires that the card
    // has one.
    spellProgressItem->Initialize(*card.SpellConfig);
    Refresh(state);
}

}  // namespace rewards
