/*
 * Offers a chest after a lost match in exchange for a rewarded advertisement. A tap starts the
 * advertisement, and its result arrives in a callback that either logs the failure or starts a
 * routine. That routine stores the chest and the watch time one after the other, then hands over
 * to ProcessAdResult, which hides the offer, marks a running match as over and loads the next
 * scene. The loading operation is kept so that the exit runs once at a time.
 */
#include "Game/Store/SupportChest/SupportChestController.h"

#include "Engine/Assets/Register.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Loader/SceneRouter.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Store/Advertising/AdPlacementsConfig.h"
#include "Game/Store/Advertising/AdWatchRewardHelper.h"
#include "Game/Store/Advertising/AdvertisingLauncher.h"
#include "Game/Store/Advertising/RewardedSkipits.h"

namespace store {

ENGINE_REGISTER(SupportChestController, &SupportChestController::OnTap)

bool SupportChestController::TryShowSupportChestButton() {
    const engine::Ref<AdvertisingLauncher> ads = AdvertisingLauncher::Instance();
    // A streak of 0 hides the chest, and a streak of 1 is enough to offer it.
    if (disableSupportChest || boot::GameDataService::Instance().PlayerStatistics().LoseStreak() <= 0 ||
        !ads || !ads->IsInitialized()) {
        supportChestView->SetActive(false);
        return false;
    }
    if (!ads->IsInitializedAndAvailable(AdvertisingType::Rewarded)) {
        return false;
    }
    supportChestView->SetActive(true);
    return true;
}

void SupportChestController::OnTap() {
    RewardedSkipits::ShowRewarded(adPlacementsConfig->placementLoseChest,
                                  [self = engine::Ref(this)](bool success, const std::string& message) {
                                      // The advertisement can finish after this component is gone,
                                      // so the captured reference is tested before use.
                                      if (self) {
                                          self->OnAdvertisingComplete(success, message);
                                      }
                                  });
}

void SupportChestController::OnAdvertisingComplete(bool success, const std::string& message) {
    if (success) {
        Start(ApplyAdRewardRoutine());
    } else {
        common::Logger::LogError(this, "Failed to support chest reward: " + message);
    }
}

engine::Routine SupportChestController::ApplyAdRewardRoutine() {
    const boot::GameDataService& data = boot::GameDataService::Instance();
    // A throw skips the remaining steps: if saving the progress fails, neither the watch time nor
    // the watch reward is applied. The exception ends here, so the player still leaves through
    // ProcessAdResult.
    try {
        data.PlayerProgress().EnableSupportChest();
        co_await data.PlayerProgress().ApplyChanges();
        data.Advertising().SetAdWatchTime();
        co_await data.Advertising().ApplyChanges();
        co_await AdWatchRewardHelper::TryApplyAdWatchReward();
    } catch (const std::exception& error) {
        common::Logger::LogException(error);
    }
    ProcessAdResult();
}

void SupportChestController::ProcessAdResult() {
    // A second result during a running load must not start another one. The operation is empty
    // until the first call, which therefore passes.
    if (_loadingOperation && !_loadingOperation->IsDone()) {
        return;
    }
    supportChestView->SetActive(false);
    if (battlefield::MatchDataProvider::IsExist()) {
        battlefield::MatchDataProvider::Instance().SetMatchOvered();
    }
    _loadingOperation = boot::SceneRouter::GoToSceneAsync(boot::SceneType::Loader);
}

}  // namespace store
