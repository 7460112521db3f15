/*
 * Converts between reward objects and the records they are saved as. Loading goes through
 * TryGetRewardsFromData, which hands each record to CreateRewardFromData, where the record's
 * dynamic type picks the maker. Saving runs the other way: each reward serializes itself, and its
 * record is copied into the list of its kind. Loading skips what it cannot make, while saving
 * throws. A new kind of reward needs a branch in CreateRewardFromData and its list in the calls
 * that load and save.
 */
#include "Game/Rewards/RewardFactory.h"

#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Hero/GemsSystem/GemProvider.h"

namespace rewards {

namespace {

// The result tells whether the record was of this kind, which lets the caller stop trying other
// lists.
template <class Record>
bool AppendIfOfKind(const boot::IRewardData& data, std::vector<Record>& records) {
    const auto* record = dynamic_cast<const Record*>(&data);
    if (record) {
        records.push_back(*record);
    }
    return record != nullptr;
}

// The fold over || stops at the first list that accepts the record, so it lands in one list at
// most. False means that no list fits.
template <class... Records>
bool AppendToItsKind(const boot::IRewardData& data, std::vector<Records>&... arrays) {
    return (AppendIfOfKind(data, arrays) || ...);
}

}  // namespace

std::shared_ptr<CurrencyReward> RewardFactory::CreateCurrencyReward(boot::CurrencyType currencyType,
                                                                    int count) const {
    return std::make_shared<CurrencyReward>(currencyType, count);
}

std::shared_ptr<ScrollReward> RewardFactory::CreateScrollReward(boot::SpellId spellId) const {
    return std::make_shared<ScrollReward>(spellId);
}

std::shared_ptr<UniversalShardsReward> RewardFactory::CreateUniversalShardReward(boot::RareType rareType,
                                                                                 int count) const {
    // The constructor takes the count first, unlike this method and the other makers with a count.
    return std::make_shared<UniversalShardsReward>(count, rareType);
}

std::shared_ptr<IndividualShardReward> RewardFactory::CreateIndividualShardReward(boot::SpellId spellId,
                                                                                  int count) const {
    return std::make_shared<IndividualShardReward>(spellId, count);
}

// RewardProcessor grants such a reward only if its spell is set, and logs an error for
// SpellId::Undefined.
std::shared_ptr<RandomIndividualShardReward> RewardFactory::CreateRandomIndividualShardReward(
    boot::RareType rareType, int count, boot::SpellId spellId) const {
    return std::make_shared<RandomIndividualShardReward>(rareType, count, spellId);
}

std::shared_ptr<ProgressReward> RewardFactory::CreateProgressReward(boot::ProgressType progressType,
                                                                    int count) const {
    return std::make_shared<ProgressReward>(progressType, count);
}

std::shared_ptr<SkipitsReward> RewardFactory::CreateSkipitsReward(int count) const {
    return std::make_shared<SkipitsReward>(count);
}

std::shared_ptr<BlueprintReward> RewardFactory::CreateBlueprintReward(boot::GearType gearType,
                                                                      boot::GearKitType gearKitType,
                                                                      int count) const {
    return std::make_shared<BlueprintReward>(gearType, gearKitType, count);
}

std::shared_ptr<GemReward> RewardFactory::CreateGemReward(const std::string& gemId, int count) const {
    const hero::GemRow* row = hero::GemProvider::GetGemRow(gemId);
    // The reward is built from the table row and not the id alone, so an unknown id cannot make
    // one. The null is dropped by AddIfAny when a list is loaded.
    if (!row) {
        common::Logger::LogError(this, "Unknown gem: " + gemId);
        return nullptr;
    }
    return std::make_shared<GemReward>(*row, count);
}

std::shared_ptr<ChestReward> RewardFactory::CreateChestReward(RewardList rewards,
                                                              boot::ChestType chestType) const {
    return std::make_shared<ChestReward>(std::move(rewards), chestType, "");
}

// Keeps the saved id, by which RewardProcessor later finds the chest to remove once it is opened.
std::shared_ptr<ChestReward> RewardFactory::CreateChestReward(const boot::ChestRewardData& rewardData) const {
    return std::make_shared<ChestReward>(CreateChestRewardsFromData(rewardData), rewardData.chestType,
                                         rewardData.id);
}

// Tries one kind after another and returns at the first that fits. A chest comes back here for its
// contents, through CreateChestRewardsFromData.
RewardPtr RewardFactory::CreateRewardFromData(const boot::IRewardData& rewardData) const {
    if (const auto* data = dynamic_cast<const boot::ChestRewardData*>(&rewardData)) {
        return CreateChestReward(*data);
    }
    if (const auto* data = dynamic_cast<const boot::CurrencyRewardData*>(&rewardData)) {
        return CreateCurrencyReward(data->currencyType, data->count);
    }
    if (const auto* data = dynamic_cast<const boot::IndividualShardRewardData*>(&rewardData)) {
        return CreateIndividualShardReward(data->spellId, data->count);
    }
    if (const auto* data = dynamic_cast<const boot::ProgressRewardData*>(&rewardData)) {
        return CreateProgressReward(data->progressType, data->count);
    }
    if (const auto* data = dynamic_cast<const boot::RandomIndividualShardRewardData*>(&rewardData)) {
        return CreateRandomIndividualShardReward(data->rareType, data->count, data->spellId);
    }
    if (const auto* data = dynamic_cast<const boot::ScrollRewardData*>(&rewardData)) {
        return CreateScrollReward(data->spellId);
    }
    if (const auto* data = dynamic_cast<const boot::UniversalShardRewardData*>(&rewardData)) {
        return CreateUniversalShardReward(data->rareType, data->count);
    }
    if (const auto* data = dynamic_cast<const boot::GemRewardData*>(&rewardData)) {
        return CreateGemReward(data->gemId, data->count);
    }
    if (const auto* data = dynamic_cast<const boot::BlueprintRewardData*>(&rewardData)) {
        return CreateBlueprintReward(data->gear, data->kit, data->count);
    }
    if (const auto* data = dynamic_cast<const boot::SkipitsRewardData*>(&rewardData)) {
        return CreateSkipitsReward(data->count);
    }
    // Logged and not thrown, so one unknown record does not cost the player the rest of the list.
    common::Logger::LogException(engine::ArgumentOutOfRangeError("rewardData"));
    return nullptr;
}

// Takes lists of different record types and sees each element as an IRewardData, so one conversion
// serves them all. As a private template used only in this file, it can be defined here and not in
// the header.
template <class... Records>
RewardList RewardFactory::TryGetRewardsFromData(const std::vector<Records>&... arrays) const {
    RewardList rewards;
    const auto append = [&](const auto& records) {
        for (const boot::IRewardData& record : records) {
            AddIfAny(rewards, CreateRewardFromData(record));
        }
    };
    (append(arrays), ...);
    return rewards;
}

// No chest list is passed, so a chest never holds another and the recursion ends after one level.
RewardList RewardFactory::CreateChestRewardsFromData(const boot::ChestRewardData& data) const {
    return TryGetRewardsFromData(data.currencies, data.individualShards, data.randomIndividualShards,
                                 data.scrolls, data.universalShards, data.gems, data.blueprints,
                                 data.skipits);
}

// The original order across kinds is not kept: a scroll and then a currency, once serialized, load
// as the currency and then the scroll. Within one kind the order stays.
RewardList RewardFactory::CreateRewards(const boot::RewardsData& data) const {
    return TryGetRewardsFromData(data.chests, data.currencies, data.individualShards,
                                 data.randomIndividualShards, data.scrolls, data.progress,
                                 data.universalShards, data.gems, data.blueprints, data.skipits);
}

boot::RewardsData RewardFactory::SerializeRewards(const RewardList& rewards) {
    boot::RewardsData data;
    for (const RewardPtr& reward : rewards) {
        // The null test must come first, since the right side dereferences the reward. The order
        // of the lists here decides only which is tried first, not the result.
        if (!reward ||
            !AppendToItsKind(*reward->Serialize(), data.chests, data.currencies, data.individualShards,
                             data.progress, data.randomIndividualShards, data.scrolls, data.universalShards,
                             data.gems, data.blueprints, data.skipits)) {
            // Stops at the first bad reward. The data is local, so the caller never gets a partly
            // filled record.
            throw engine::ArgumentOutOfRangeError("reward");
        }
    }
    return data;
}

}  // namespace rewards
