/*
 * Turns rewards into scene items under one container and remembers most kinds together with their
 * rewards, so that they can be drawn again without being rebuilt. A derived view sets
 * `_spellCardService`, clears the old items and then adds rewards one by one.
 */
#include "Game/Rewards/LevelLadder/RewardItemsView.h"

#include "Engine/Core/Checked.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Rewards/Variations/ChestReward.h"
#include "Game/Rewards/Variations/RewardKinds.h"

namespace rewards {

engine::Ref<hero::SpellCard> LadderCardOf(const Reward& reward, const hero::SpellCardService& cards) {
    if (!reward.IsChestScroll()) {
        return {};
    }
    // The check above is what allows the cast and the use of the first reward inside the chest.
    const ScrollReward* scroll = reward.As<ChestReward>()->Rewards.front()->As<ScrollReward>();
    const engine::Ref<hero::SpellCard> card = cards.GetSpellCard(scroll->SpellId);
    return card && card->SpellConfig->needShowCardOnLadder ? card : nullptr;
}

// With `scrollIndex` 1, gold, gems, scroll becomes gold, scroll, gems. A scroll that comes first
// stays first, as the list is still empty then, and of two later scrolls the second lands before
// the first.
RewardList RewardItemsView::SortRewards(const RewardList& rewards, int scrollIndex) {
    RewardList sorted;
    for (const RewardPtr& reward : rewards) {
        const int end = engine::Count(sorted);
        sorted.insert(sorted.begin() + (reward->IsChestScroll() ? std::min(scrollIndex, end) : end), reward);
    }
    return sorted;
}

void RewardItemsView::ClearItems() {
    rewardsContainer->DestroyChildren();
    // Both lists refer to the destroyed items, so they are emptied with the container.
    _rewardItems.clear();
    _chestRewardItems.clear();
}

void RewardItemsView::AddItem(const RewardPtr& reward) {
    // This test comes before the chest test, because a scroll chest is a `ChestReward` too. The
    // card item is not stored, so `RefreshItems` leaves it as it is.
    if (const engine::Ref<hero::SpellCard> card = LadderCardOf(*reward, *_spellCardService)) {
        spellProgressItem.Instantiate(rewardsContainer)->Initialize(*card->SpellConfig);
    } else if (const auto chest = std::dynamic_pointer_cast<ChestReward>(reward)) {
        _chestRewardItems.emplace_back(chestRewardsPrefab.Instantiate(rewardsContainer), chest)
            .first->Initialize(chest, false);
    } else {
        using ItemTemplate = engine::Template<RewardItemBase>;
        const ItemTemplate prefab =
            reward->As<GemReward>() ? ItemTemplate(gemRewardsPrefab) : ItemTemplate(rewardsPrefab);
        _rewardItems.emplace_back(prefab.Instantiate(rewardsContainer), reward)
            .first->Initialize(reward, false);
    }
}

void RewardItemsView::RefreshItems(bool chestsGlow) {
    for (const auto& [item, reward] : _rewardItems) {
        item->Initialize(reward, false);
    }
    for (const auto& [item, chest] : _chestRewardItems) {
        item->Initialize(chest, chestsGlow);
    }
}

}  // namespace rewards
