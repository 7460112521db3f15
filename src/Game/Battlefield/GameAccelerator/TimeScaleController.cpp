/*
 * Turns presses of the two speed toggles into a game speed. A selection switches the other toggle
 * off and then sets the mode through the match's `TimeScaleStateHolder`, which remembers the
 * speed; a deselection returns to the default. When an advertisement is needed, the speed goes
 * back to the default, the game is paused while it shows, and its completion resumes the game.
 * Whether a toggle is locked is not stored but worked out anew in `Refresh` from the purchase, the
 * watched flag and the stage's progress.
 */
#include "Game/Battlefield/GameAccelerator/TimeScaleController.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Game/Battlefield/GameAccelerator/TimeScale.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/GameState.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Common/Helpers/PopupHelper.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Store/Advertising/AdPlacementsConfig.h"
#include "Game/Store/Advertising/RewardedSkipits.h"

namespace battlefield {

ENGINE_REGISTER(TimeScaleController)

namespace {

boot::GameState& MatchState() {
    return boot::CoreGameContext::Instance()->GameState();
}

}  // namespace

engine::Routine TimeScaleController::Initialize() {
    // `Refresh` below may read the current match, so the provider has to exist first.
    co_await engine::Until(MatchDataProvider::IsExist);
    const int level = boot::GameDataService::Instance().PlayerProgress().Level();
    const auto setUp = [&](TimeScaleButtonView& view, const TimeScaleButton& button,
                           TimeScaleButtonType type) {
        view.Initialize(this, button.buttonTextInCore, type);
        // With a minimum of 5, a player of level 4 does not see the toggle and one of level 5
        // does.
        view.Owner().SetActive(level >= button.minPlayerLevelToShow);
    };
    setUp(*baseTimeScaleButtonView, timeScaleButtonsConfig->baseTimeScaleButtons, TimeScaleButtonType::Base);
    setUp(*adTimeScaleButtonView, timeScaleButtonsConfig->adTimeScaleButtons, TimeScaleButtonType::Ad);
    Refresh();
}

void TimeScaleController::OnSelectionChanged(TimeScaleButtonType buttonType, bool active) {
    engine::Guarded([&] {
        common::Logger::LogDebug(this, engine::Format("OnSelectionChanged: {0}, {1}", buttonType, active));
        active ? Select(buttonType) : SetMode(TimeScaleMode::Default);
        Refresh();
    });
}

void TimeScaleController::Select(TimeScaleButtonType buttonType) {
    switch (buttonType) {
        case TimeScaleButtonType::Base:
            // Switched off before the mode is set, so that a reset caused by the deselection
            // cannot overwrite the new speed.
            adTimeScaleButtonView->Deactivate();
            SetMode(TimeScaleMode::Base);
            return;
        case TimeScaleButtonType::Ad:
            baseTimeScaleButtonView->Deactivate();
            // Without a purchase or a watched advertisement the press starts one instead of the
            // faster speed.
            IsNeedToShowAd() ? StartWatchAd() : SetMode(TimeScaleMode::Ad);
            return;
    }
    throw engine::ArgumentOutOfRangeError("buttonType");
}

void TimeScaleController::SetMode(TimeScaleMode mode) {
    // Goes through the holder rather than `TimeScale`, so that `Resume` finds the chosen speed.
    TimeScaleStateHolder& holder = MatchState().TimeScaleStateHolder;
    switch (mode) {
        case TimeScaleMode::Default:
            return holder.ResetToDefault();
        case TimeScaleMode::Base:
            return holder.SetTimeScale(timeScaleButtonsConfig->baseTimeScaleButtons.timeScale);
        case TimeScaleMode::Ad:
            return holder.SetTimeScale(timeScaleButtonsConfig->adTimeScaleButtons.timeScale);
    }
    throw engine::ArgumentOutOfRangeError("mode");
}

void TimeScaleController::Refresh() {
    baseTimeScaleButtonView->SetState(GetBaseTimeScaleButtonState());
    adTimeScaleButtonView->SetState(GetAdTimeScaleButtonState());
}

TimeScaleButtonState TimeScaleController::GetBaseTimeScaleButtonState() const {
    // Locked only if both hold: a stage without progress is still unlocked by a purchase or by an
    // advertisement watched in this match.
    return IsNeedToShowAd() && IsFirstTimeStagePlay() ? TimeScaleButtonState::Locked
                                                      : TimeScaleButtonState::Unlocked;
}

TimeScaleButtonState TimeScaleController::GetAdTimeScaleButtonState() const {
    return IsNeedToShowAd() ? TimeScaleButtonState::AdLocked : TimeScaleButtonState::Unlocked;
}

bool TimeScaleController::IsFirstTimeStagePlay() const {
    const int stageNumber = MatchDataProvider::CurrentMatch().StageConfig->stageNumber;
    return !boot::GameDataService::Instance().StageProgressModel().GetStageProgress(stageNumber);
}

bool TimeScaleController::IsNeedToShowAd() const {
    // Either one is enough to lift the need.
    return !IsOfferPurchased() && !MatchState().IsAdTimeScaleWatched;
}

bool TimeScaleController::IsOfferPurchased() const {
    return boot::GameDataService::Instance().Advertising().IsTimeScalePurchased();
}

void TimeScaleController::StartWatchAd() {
    // The speed is settled first, so that nothing lifts the pause under the advertisement.
    adTimeScaleButtonView->Deactivate();
    SetMode(TimeScaleMode::Default);
    const bool isRequested = engine::Guarded([&] {
        boot::CoreGameContext::Instance()->RewardedSkipits().ShowRewardedOrUseSkipits(
            *this, adPlacementsConfig->timeScaleAd,
            [this](bool success, const std::string&) { OnAdvertisingComplete(success); },
            [this](bool success) { RewardedShowResult(success); });
    });
    // A request that fails outright is treated like an advertisement that could not be shown, so
    // the player gets the same message.
    if (!isRequested) {
        RewardedShowResult(false);
    }
}

void TimeScaleController::RewardedShowResult(bool success) {
    if (success) {
        // Leaves the holder's remembered speed alone, for `OnAdvertisingComplete` to resume.
        TimeScale::Pause();
    } else {
        common::PopupHelper::ShowPopup(popup, "Ad Failed", "Ad is not available.");
    }
}

void TimeScaleController::OnAdvertisingComplete(bool success) {
    // Comes before the check, so a failed advertisement does not leave the game paused. The speed
    // is the default one that `StartWatchAd` set; the faster one takes another press of the
    // toggle.
    MatchState().TimeScaleStateHolder.Resume();
    if (success) {
        // Set before `Refresh`, which reads it to unlock both toggles.
        MatchState().IsAdTimeScaleWatched = true;
        boot::AdvertisingModel& advertising = boot::GameDataService::Instance().Advertising();
        advertising.SetAdWatchTime();
        Start(advertising.ApplyChanges());
    }
    Refresh();
}

}  // namespace battlefield
