/*
 * Applies rewards to the player's resources, gems, cards and progress, and reports them to
 * analytics. Process handles the kinds that must await another service and passes the rest to
 * GrantItem, which finishes at once. Neither saves, so the two public routines that end in AndSave
 * grant a whole list first and then call Save once. The source string travels along with each
 * reward, and it decides how chests are held and how income is labelled.
 */
#include "Game/Rewards/RewardProcessor.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Random.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Common/LoggerSystem/Events/EconomyEvents.h"
#include "Game/Common/LoggerSystem/Events/HeroEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Hero/GemsSystem/Inventory.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Quests/StatisticsTracker.h"
#include "Game/Rewards/Progressions/ProgressService.h"
#include "Game/Rewards/RewardSource.h"
#include "Game/Rewards/Variations/ChestReward.h"
#include "Game/Rewards/Variations/RewardKinds.h"

namespace rewards {

using boot::GameDataService;
using common::Logger;

ENGINE_REGISTER(RewardProcessor)

namespace {

boot::PlayerResourcesModel& Resources() {
    return GameDataService::Instance().PlayerResources();
}

/// 0 before the first win.
int LastCompletedStageNumber() {
    const std::vector<int>& stages = GameDataService::Instance().Player().CompletedStages();
    // Takes the highest number, not the latest entry: stages 1, 3 and 2 give 3. The test for empty
    // is needed because max has no result for an empty range.
    return stages.empty() ? 0 : std::ranges::max(stages);
}

/// Held chests are removed by id, so no two may share one. A match chest is the same chest when it is granted
/// again; any other is one more of its kind.
void HoldChest(boot::ChestRewardData chest, const std::string& source) {
    if (source == RewardSource::Match) {
        // Removing before adding swaps the old copy for the new one and leaves a single chest with
        // this id.
        Resources().RemoveChest(chest.id);
    } else if (engine::FindIf(Resources().Chests(), [&](const auto& held) { return held.id == chest.id; })) {
        // The id changes only on a clash. The chest is a copy, so the reward it came from keeps
        // its own id.
        chest.id = engine::NewGuid();
    }
    Resources().AddChest(std::move(chest));
}

}  // namespace

// The parameters are taken by value because a coroutine can outlive its caller's arguments across
// a suspension. The null test has to come before the other branches, which all dereference the
// reward.
engine::Routine RewardProcessor::Process(RewardPtr reward, std::string source) {
    if (!reward) {
        Logger::LogError(this, "Failed to process reward. Reward is null. Source: $" + source);
    } else if (!reward->IsAvailableToCollect) {
        engine::Log::Warning("Reward is not available to collect: " + common::LogSource(reward.get()).Name());
    } else if (const auto* currency = reward->As<CurrencyReward>()) {
        LogAccrual(engine::EnumName(currency->CurrencyType), currency->Count, source);
        Resources().AddCurrency(currency->CurrencyType, currency->Count);
        // The tracker is told after the currency is added, so the balance is already up to date
        // when it runs.
        co_await quests::StatisticsTracker::OnCurrencyChanged(currency->CurrencyType, currency->Count,
                                                              boot::CurrencyActionType::Earn);
    } else if (const auto* scroll = reward->As<ScrollReward>()) {
        co_await spellCardService->UnlockCard(scroll->SpellId);
    } else if (const auto* progress = reward->As<ProgressReward>()) {
        co_await progressService->ApplyProgress(progress->ProgressType, progress->Count);
    } else {
        GrantItem(*reward, source);
    }
}

void RewardProcessor::GrantItem(const Reward& reward, const std::string& source) {
    const auto* randomShards = reward.As<RandomIndividualShardReward>();
    if (const auto* chest = reward.As<ChestReward>()) {
        // The branches run from special to general, and the first that fits ends the search.
        HoldChest(chest->ToRecord(), source);
    } else if (randomShards && randomShards->SpellId == boot::SpellId::Undefined) {
        Logger::LogError(
            this, engine::Format("SpellId is not specified for RandomIndividualShardReward with rarity: {0}.",
                                 randomShards->RareType));
    } else if (const std::optional<boot::SpellId> spell = ShardSpellOf(reward)) {
        Resources().AddIndividualShard(*spell, reward.Count);
        LogAccrual(ResourceHelper::GetShardResourceKey(*spell), reward.Count, source);
    } else if (const auto* shards = reward.As<UniversalShardsReward>()) {
        Resources().AddUniversalShard(shards->RareType, reward.Count);
        LogAccrual(ResourceHelper::GetShardResourceKey(shards->RareType), reward.Count, source);
    } else if (const auto* gem = reward.As<GemReward>()) {
        // Gems are added one by one but logged together: a count of 3 makes three AddGem calls and
        // one event.
        for (int copy = 0; copy < reward.Count; ++copy) {
            inventory->AddGem(gem->GemRow.id);
        }
        LogGemRewards(gem->GemRow.id, reward.Count, gem->GemRow.gearType, gem->GemRow.rarity, source);
    } else if (const auto* blueprints = reward.As<BlueprintReward>()) {
        Resources().AddBluePrints(blueprints->GearType, blueprints->GearKitType, reward.Count);
        LogAccrual(ResourceHelper::ResourceKeys::Blueprints, reward.Count, source);
    } else if (reward.As<SkipitsReward>()) {
        Resources().AddSkipits(reward.Count);
        LogAccrual(ResourceHelper::ResourceKeys::Skipits, reward.Count, source);
    } else {
        // Unlike a null or unavailable reward, an unknown kind is an error. A new kind needs a
        // branch here or in Process.
        throw engine::ArgumentOutOfRangeError("reward",
                                              "Unknown Reward type: " + common::LogSource(&reward).Name());
    }
}

// Rewards are granted strictly in turn. A skipped one does not stop the rest, and an empty list
// still saves.
engine::Routine RewardProcessor::CollectAndSave(RewardList rewards, std::string source) {
    for (const RewardPtr& reward : rewards) {
        co_await Process(reward, source);
    }
    co_await Save();
}

// Holding the shared pointer by value keeps the chest and its list alive while the loop waits.
engine::Routine RewardProcessor::OpenChestAndSave(std::shared_ptr<ChestReward> chestReward) {
    for (const RewardPtr& reward : chestReward->Rewards) {
        co_await Process(reward, RewardSource::Chest);
    }
    // Removed before the save, so that the granted contents and the missing chest are stored by
    // the same Save call.
    Resources().RemoveChest(chestReward->Id);
    co_await Save();
    // Sent after the grants, so the event carries the resources as they are with the contents
    // added.
    LogRewards(RewardSource::Chest);
}

// Gems live in the inventory and not in the resources model, so both need their changes applied.
engine::Routine RewardProcessor::Save() {
    co_await Resources().ApplyChanges();
    co_await inventory->ApplyChanges();
}

void RewardProcessor::LogRewards(const std::string& source) const {
    const int level = GameDataService::Instance().PlayerProgress().Level();
    Logger::Send(common::RewardCollectedEvent(source, level, progressService->GetResources(),
                                              LastCompletedStageNumber()));
}

void RewardProcessor::LogAccrual(const std::string& currencyName, int count, const std::string& source) {
    // Only the store counts as bought; a chest or a match counts as earned.
    const auto type =
        source == RewardSource::Store ? common::AccrualType::Bought : common::AccrualType::Earned;
    Logger::Send(common::CurrencyAccrualEvent(currencyName, count, source, type));
}

// The runeId is the gem's id, which GrantItem takes from its GemRow.
void RewardProcessor::LogGemRewards(const std::string& runeId, int count, boot::GearType gearType,
                                    boot::RareType rareType, const std::string& source) {
    engine::Guarded([&] {
        Logger::Send(
            common::RuneIncomeEvent(runeId, gearType, rareType, count, LastCompletedStageNumber(), source));
    });
}

}  // namespace rewards
