/*
 * Shows a list of rewards without any way to collect them. `SetUp` replaces whatever was shown
 * before, so it can be called again with a new list.
 */
#include "Game/Rewards/LevelLadder/RewardsListView.h"

#include "Engine/Assets/Register.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Rewards/Variations/RewardKinds.h"

namespace rewards {

ENGINE_REGISTER(RewardsListView)

void RewardsListView::SetUp(RewardList rewards, engine::Ref<hero::SpellCardService> spellCardService) {
    _spellCardService = std::move(spellCardService);
    ClearItems();
    const auto isGem = [](const RewardPtr& reward) { return reward->As<GemReward>() != nullptr; };
    // The list is this method's own copy, so erasing leaves the caller's rewards alone. Two gems
    // and a chest become one bundle and the chest; with the flag off, each gem gets its own item.
    if (replaceGemsToBundle && std::erase_if(rewards, isGem) > 0) {
        gemBundleItem.Instantiate(rewardsContainer);
    }
    for (const RewardPtr& reward : SortRewards(rewards)) {
        if (const auto* shards = reward->As<IndividualShardReward>()) {
            const hero::SpellCard& card = *_spellCardService->GetSpellCard(shards->SpellId);
            spellRewardItem.Instantiate(rewardsContainer)->InitializeCardReward(*shards, card);
        } else {
            AddItem(reward);
        }
    }
}

}  // namespace rewards
