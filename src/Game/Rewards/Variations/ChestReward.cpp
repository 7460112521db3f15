/*
 * Implements a reward that holds other rewards. Its contents are multiplied in place, written into
 * a flat record for saving, or handed to RewardProcessor when the chest is opened. RewardCollected
 * and Multiplied are the state that changes on the chest itself.
 */
#include "Game/Rewards/Variations/ChestReward.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Game/Rewards/Configs/RewardImagesConfig.h"
#include "Game/Rewards/RewardFactory.h"
#include "Game/Rewards/RewardProcessor.h"

namespace rewards {

// The count passed to the base is 1 because the object stands for one chest, whatever it contains.
ChestReward::ChestReward(RewardList rewards, boot::ChestType chestType, std::string id)
    : Reward(1),
      Id(id.empty() ? engine::NewGuid() : std::move(id)),
      ChestType(chestType),
      Rewards(std::move(rewards)) {}

engine::Routine ChestReward::Open(engine::Ref<RewardProcessor> rewardProcessor) {
    if (RewardCollected) {
        engine::Log::Error("Reward has already been collected");
        co_return;
    }
    // Set before the wait, so a second call that arrives while the first is still suspended is
    // turned away.
    RewardCollected = true;
    co_await rewardProcessor->OpenChestAndSave(engine::Shared(this));
}

int ChestReward::GetOrder() const {
    using enum boot::ChestType;
    // The first three places are fixed here and do not depend on the enum's values. The other
    // types use their numeric value as their place, so renumbering them reorders the held chests.
    switch (ChestType) {
        case Scroll:
            return 0;
        case Shards:
            return 1;
        case Wealth:
            return 2;
        default:
            break;
    }
    if (ChestType < Match || ChestType > Stage) {
        throw engine::ArgumentOutOfRangeError("ChestType");
    }
    return static_cast<int>(ChestType);
}

boot::ChestRewardData ChestReward::ToRecord() const {
    boot::RewardsData contents = RewardFactory::SerializeRewards(Rewards);
    // The id goes into the record, so the saved chest keeps its identity.
    boot::ChestRewardData record(Id, ChestType);
    record.universalShards = std::move(contents.universalShards);
    record.individualShards = std::move(contents.individualShards);
    record.randomIndividualShards = std::move(contents.randomIndividualShards);
    record.scrolls = std::move(contents.scrolls);
    record.currencies = std::move(contents.currencies);
    record.gems = std::move(contents.gems);
    record.blueprints = std::move(contents.blueprints);
    record.skipits = std::move(contents.skipits);
    return record;
}

std::unique_ptr<boot::IRewardData> ChestReward::Serialize() const {
    return std::make_unique<boot::ChestRewardData>(ToRecord());
}

// The base version is not called, so Count stays 1. The contents are shared pointers, so other
// lists holding the same rewards see the new counts. Multiplied gathers the factors: 2 and then
// 1.5 leave it at 3.
void ChestReward::MultiplyCount(float multiplier) {
    for (const RewardPtr& reward : Rewards) {
        reward->MultiplyCount(multiplier);
    }
    Multiplied *= multiplier;
}

engine::Sprite ChestReward::GetRewardSprite(const RewardImagesConfig& images,
                                            const casting::SpellCollectionConfig&) const {
    const ChestImages* chest = FindView(images.chestViews, ChestType);
    return chest ? chest->closeState : engine::Sprite();
}

}  // namespace rewards
