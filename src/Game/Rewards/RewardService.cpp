/*
 * Works out the last match when the main screens start and grants rewards for them afterwards. The
 * first update runs `ProcessMatchResult`, which applies the experience, draws and stores the
 * drops, shows an advertisement and then raises `OnReady` and, if there was a match,
 * `OnMatchResult`. The collecting routines grant through `CollectRewardsRoutine` and then log
 * under the same source. The match result and its drawn rewards are stored in the player models,
 * with a working copy in `_calculatedMatchResult`; `CollectMatchRewards` clears all of them.
 */
#include "Game/Rewards/RewardService.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Flow/Windows/MainScreenLoader.h"
#include "Game/Rewards/Progressions/ProgressService.h"
#include "Game/Rewards/RewardProcessor.h"
#include "Game/Rewards/RewardSource.h"
#include "Game/Rewards/StageDrops/DropRewardCalculator.h"
#include "Game/Store/Advertising/AdPlacementsConfig.h"
#include "Game/Store/Advertising/AdvertisingLauncher.h"

namespace rewards {

using battlefield::MatchProgressResultData;
using boot::RewardCollectionState;
using common::Logger;

ENGINE_REGISTER(RewardService)

namespace {

boot::PlayerResourcesModel& Resources() {
    return boot::GameDataService::Instance().PlayerResources();
}

boot::PlayerProgressModel& Progress() {
    return boot::GameDataService::Instance().PlayerProgress();
}

// Looks into chests recursively: a chest with a count of 1 whose only content has a count of 0
// gives nothing. The pointer must not be null.
bool GivesAnything(const RewardPtr& reward) {
    const ChestReward* chest = reward->As<ChestReward>();
    return reward->Count > 0 && (!chest || std::ranges::any_of(chest->Rewards, GivesAnything));
}

// The list is a copy but the rewards are shared, so the caller's own list sees the flags set here,
// also on the drops that are removed from the result.
RewardList WithoutEmptyDrops(RewardList drops) {
    for (const RewardPtr& drop : drops) {
        drop->SetAvailableToCollect(GivesAnything(drop));
    }
    std::erase_if(drops, [](const RewardPtr& drop) { return !drop->IsAvailableToCollect; });
    return drops;
}

/// The rewards screen holds a match's chests as soon as it shows them. When the drops are drawn again, those
/// of the earlier draw must go, or every restart would add a chest.
void RemoveChestsOfEarlierDraw() {
    if (const std::optional<boot::RewardsData>& earlier = Resources().LeastMatchRewards()) {
        for (const boot::ChestRewardData& chest : earlier->chests) {
            Resources().RemoveChest(chest.id);
        }
    }
}

}  // namespace

void RewardService::WhenCreated() {
    // Called for its effect: it builds the provider now, so a bad table row throws here and not at
    // some later lookup, unless another object has already asked for the provider.
    RewardProvider();
    dropRewardCalculator->Initialize(_rewardFactory);
}

RewardProvider& RewardService::RewardProvider() {
    // Nothing resets the optional once it is filled, so the reference stays good as long as this
    // component lives. If building throws, the optional stays empty and the next call tries again.
    return _rewardProvider ? *_rewardProvider : _rewardProvider.emplace(_rewardFactory);
}

std::optional<MatchProgressResultData> RewardService::MatchResult() const {
    return Progress().LeastMatchResult();
}

engine::Routine RewardService::ProcessMatchResult() {
    try {
        co_await CalculateMatchResultRoutine();
    } catch (const std::exception& error) {
        // Or a stored result that cannot be worked out would keep the loading cover up at every start.
        engine::Log::Exception(error);
    }
    mainScreenLoader->NotifyReady();

    // A copy, because `CollectMatchRewards` may clear the member while the advertisement is
    // awaited. The event is raised with this copy in any case. After a failed calculation it may
    // still hold the rewards stored at an earlier start.
    const std::optional<MatchResultsEventArgs> result = _calculatedMatchResult;
    if (result) {
        co_await TryToShowAd();
    }
    // Set before the event, so that a listener that asks `IsReady` gets true.
    _isReady = true;
    OnReady.Raise();
    if (!result) {
        co_return;
    }
    if (!_calculatedMatchResult) {
        Logger::LogError(this, engine::Format("Lost match result data after show ads: {0}",
                                              result->ProgressResultData.MatchResult));
    }
    OnMatchResult.Raise(*result);
}

engine::Routine RewardService::CalculateMatchResultRoutine() {
    std::optional<MatchProgressResultData> result = MatchResult();
    if (!result) {
        _calculatedMatchResult.reset();
        co_return;
    }
    // Stands in until the new draw is finished. If a step below throws, `ProcessMatchResult` still
    // has these rewards to announce.
    if (std::optional<RewardList> stored = RewardProvider().TryGetLeastMatchRewards()) {
        _calculatedMatchResult = {*result, std::move(*stored)};
    }
    // A missing flag counts as not collected. The mark is put into the model before the experience
    // is applied, so that anyone who reads the stored result during the wait does not apply it a
    // second time.
    if (!result->IsProgressCollected.value_or(false)) {
        result->IsProgressCollected = true;
        Progress().SetMatchResult(result);
        co_await ApplyMatchProgress(*result);
        co_await Progress().ApplyChanges();
    }

    const RewardList drops = CalculateMatchRewards(*result);
    RewardList valid = WithoutEmptyDrops(drops);
    // Tests the draw before filtering: if all its drops were empty, the stored rewards are still
    // replaced, by an empty list. Only a draw that gave no drops at all leaves them as they were.
    if (!drops.empty()) {
        // Must come before the new rewards are stored, since it reads the chest ids from the list
        // that the next call overwrites. The save in that call covers both changes.
        RemoveChestsOfEarlierDraw();
        co_await SetLeastMatchRewardsRoutine(RewardFactory::SerializeRewards(valid));
    }
    _calculatedMatchResult = {*result, std::move(valid)};
}

// Taken by value so that the routine has its own copy across the wait. Without both a stage number
// and a core level there is no experience.
engine::Routine RewardService::ApplyMatchProgress(MatchProgressResultData result) {
    if (result.StageNumber && result.CoreLevel) {
        const int experience =
            dropRewardCalculator->CalculateExperience(*result.StageNumber, *result.CoreLevel);
        co_await progressService->ApplyProgress(boot::ProgressType::Experience, experience);
    }
}

// Missing gold or gems count as 0, but a missing stage number or core level means no drops at all.
RewardList RewardService::CalculateMatchRewards(const MatchProgressResultData& result) const {
    if (!result.StageNumber || !result.CoreLevel) {
        return {};
    }
    return dropRewardCalculator->CalculateDrops(*result.StageNumber, *result.CoreLevel,
                                                result.GoldCollected.value_or(0),
                                                result.GemsCollected.value_or(0));
}

// An empty optional clears the stored rewards.
engine::Routine RewardService::SetLeastMatchRewardsRoutine(std::optional<boot::RewardsData> rewardsData) {
    Resources().SetLeastMatchRewards(std::move(rewardsData));
    co_await Resources().ApplyChanges();
}

engine::Routine RewardService::TryToShowAd() {
    // Without a launcher the routine ends at once, so the start goes on without an advertisement.
    if (const auto ads = store::AdvertisingLauncher::Instance()) {
        co_await ads->InterstitialLauncher().TryToShowInterstitialAd(
            adPlacementsConfig->interstitialAfterCore);
    }
}

engine::Routine RewardService::CollectMatchRewards(RewardList rewards) {
    if (rewards.empty()) {
        co_return;
    }
    // The grant comes first and the match is forgotten only afterwards. If the grant throws, the
    // stored result and rewards remain and can be collected later.
    co_await CollectRewardsRoutine(std::move(rewards), RewardSource::Match);
    Progress().SetMatchResult(std::nullopt);
    co_await Progress().ApplyChanges();
    co_await SetLeastMatchRewardsRoutine(std::nullopt);
    _calculatedMatchResult.reset();
    LogRewards(RewardSource::Match);
}

engine::Routine RewardService::CollectLevelRewardsRoutine(int level, std::function<void()> callback) {
    const RewardCollectionState state = Resources().GetLevelRewardState(level);
    Logger::LogDebug(this, engine::Format("State: {0}", state));
    if (state == RewardCollectionState::Collected) {
        co_return;
    }
    // Before the mark, so that the scroll of a spell bought since the ladder was built still turns into
    // shards.
    const RewardList rewards = RewardProvider().GetLevelRewards(level);
    // Marked before the wait below, so that a second call made during the grant finds the level
    // collected and returns.
    Resources().MarkLevelRewardsAsCollected(level);
    if (rewards.empty()) {
        co_return;
    }
    co_await CollectRewardsRoutine(rewards, RewardSource::Level);
    LogRewards(RewardSource::Level);
    OnReceivedLevelRewards.Raise({level, rewards});
    if (callback) {
        callback();
    }
}

engine::Routine RewardService::CollectRatingRewards(int rating, std::function<void()> callback) {
    const RewardList rewards = RewardProvider().GetProgressRewards(ProgressionType::Rating, rating);
    // An empty list is turned away before the mark, so a rating without rewards stays unmarked. As
    // with levels, the mark then comes before the wait.
    if (rewards.empty() || Resources().GetRankRewardState(rating) == RewardCollectionState::Collected) {
        co_return;
    }
    Resources().MarkRatingRewardsAsCollected(rating);
    co_await CollectRewardsRoutine(rewards, RewardSource::Rating);
    LogRewards(RewardSource::Rating);
    OnReceivedRatingRewards.Raise({rating, rewards});
    if (callback) {
        callback();
    }
}

engine::Routine RewardService::CollectProductRewards(
    RewardList rewards, std::shared_ptr<const store::ProductDataBase> singleProductData) {
    // Passes a copy, because the event below still needs the list.
    co_await CollectRewardsRoutine(rewards, RewardSource::Store);
    LogRewards(RewardSource::Store);
    OnReceivedProductRewards.Raise({singleProductData, rewards});
}

engine::Routine RewardService::CollectRewards(RewardList rewards, std::string source,
                                              bool needRewardsScreen) {
    co_await CollectRewardsRoutine(rewards, source);
    LogRewards(source);
    OnReceivedRewards.Raise({rewards, needRewardsScreen});
}

engine::Routine RewardService::CollectRewardsRoutine(RewardList rewards, std::string source) {
    Logger::LogDebug(this, engine::Format("CollectRewardsRoutine: {0}, {1}", engine::Count(rewards), source));
    co_await rewardProcessor->CollectAndSave(std::move(rewards), std::move(source));
}

std::vector<std::shared_ptr<ChestReward>> RewardService::GetPlayerChests() const {
    std::vector<std::shared_ptr<ChestReward>> chests;
    for (const boot::ChestRewardData& record : Resources().Chests()) {
        chests.push_back(_rewardFactory.CreateChestReward(record));
    }
    // Chests of equal order keep the sequence in which they are stored, because the sort is
    // stable.
    std::ranges::stable_sort(chests, {}, &ChestReward::GetOrder);
    return chests;
}

engine::Routine RewardService::RemoveChest(std::shared_ptr<ChestReward> chestReward) {
    // Chests are compared by id, so an object from `GetPlayerChests` will do although it is not
    // the stored record. If the chest is not held, nothing is changed or saved.
    if (engine::FindIf(Resources().Chests(), [&](const auto& held) { return held.id == chestReward->Id; })) {
        Resources().RemoveChest(chestReward->Id);
        co_await Resources().ApplyChanges();
    }
}

void RewardService::LogRewards(const std::string& source) const {
    rewardProcessor->LogRewards(source);
}

}  // namespace rewards
