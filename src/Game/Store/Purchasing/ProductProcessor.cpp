/*
 * Turns a product into rewards, packs shards and then scrolls into a chest each, and passes the
 * list on for collection.
 */
#include "Game/Store/Purchasing/ProductProcessor.h"

#include "Engine/Assets/Register.h"
#include "Game/Rewards/RewardService.h"

namespace store {

ENGINE_REGISTER(ProductProcessor)

engine::Routine ProductProcessor::Collect(SingleProductPtr productData) {
    rewards::RewardList rewards = rewardService->RewardProvider().GetRewardsFromProduct(*productData);
    // For gold, shard A, scroll, shard B, this call leaves gold, scroll, shard chest; the next
    // gives gold, shard chest, scroll chest.
    PackIntoChest<rewards::IndividualShardReward>(rewards, boot::ChestType::Shards);
    PackIntoChest<rewards::ScrollReward>(rewards, boot::ChestType::Scroll);
    co_await rewardService->CollectProductRewards(std::move(rewards), productData);
}

template <class Kind>
void ProductProcessor::PackIntoChest(rewards::RewardList& rewards, boot::ChestType chestType) const {
    // Null entries stay in the list, outside any chest.
    const auto staysLoose = [](const rewards::RewardPtr& reward) { return !reward || !reward->As<Kind>(); };
    // The stable form keeps the order within both groups.
    const auto packed = std::stable_partition(rewards.begin(), rewards.end(), staysLoose);
    if (packed != rewards.end()) {
        // Has to be filled before the erase, which destroys these entries. Without a match no
        // empty chest is added.
        rewards::RewardList contents(packed, rewards.end());
        rewards.erase(packed, rewards.end());
        rewards.push_back(_rewardFactory.CreateChestReward(std::move(contents), chestType));
    }
}

}  // namespace store
