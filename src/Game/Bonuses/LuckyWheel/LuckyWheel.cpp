/*
 * Runs the wheel popup as a chain of coroutines steered by one state variable.
 * StartWheelPopupProcess builds the sectors and starts WheelProcessRoutine, which awaits
 * OfferSpins for the free spin and, through it, OfferAdSpin if an ad has loaded. The button
 * handlers only change `_state`; the waiting routine sees the change and goes on.
 */
#include "Game/Bonuses/LuckyWheel/LuckyWheel.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Ui/Container.h"
#include "Game/Bonuses/LuckyWheel/IconLabelLuckyWheelSectorView.h"
#include "Game/Bonuses/LuckyWheel/LuckyWheelBonusProcessors.h"
#include "Game/Bonuses/LuckyWheel/LuckyWheelForAd.h"
#include "Game/Bonuses/LuckyWheel/LuckyWheelView.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace bonuses {

using common::Logger;

ENGINE_REGISTER(LuckyWheel, &LuckyWheel::FreeRollButton, &LuckyWheel::ShowMeAdButtonClick,
                &LuckyWheel::CloseButtonClick)

engine::RoutineHandle LuckyWheel::StartWheelPopupProcess(std::vector<LuckyWheelBonusData> initBonuses,
                                                         bool needAdWheel,
                                                         std::function<void()> finishCallback) {
    // A refused start returns an empty handle and does not call `finishCallback`.
    if (_popUpStarted) {
        Logger::LogError(this, "Wheel is already started");
        return {};
    }
    _isAdLoaded = false;
    _popUpStarted = true;
    _state = PreparingToRoll;
    BuildSectors(std::move(initBonuses));
    uiContainer->Show();
    return Start(WheelProcessRoutine(needAdWheel, std::move(finishCallback)));
}

// Closed also ends a wait for a button: while the free spin is on offer, OfferSpins then returns
// without a roll, and `finishCallback` still follows.
void LuckyWheel::Hide() {
    uiContainer->Hide();
    _state = Closed;
}

void LuckyWheel::FreeRollButton() {
    Advance(ReadyToRoll, StartRollClicked);
}

void LuckyWheel::ShowMeAdButtonClick() {
    Advance(ReadyToAdRoll, StartAdRollClicked);
}

void LuckyWheel::CloseButtonClick() {
    Advance(ReadyToAdRoll, CloseClicked);
}

void LuckyWheel::BuildSectors(std::vector<LuckyWheelBonusData> initBonuses) {
    wheelView->ClearSlotsChildren();
    _sectorsViews.clear();
    _bonuses = std::move(initBonuses);
    std::vector<LuckyWheelSectorSlot> slots;
    // Bonuses, views and slots share one order, so the index of the winning sector picks the
    // matching entry in each.
    for (const LuckyWheelBonusData& bonus : _bonuses) {
        const auto view = bonus.ViewPrefab.Instantiate(wheelView->SectorsParent());
        view->Initialize(bonus);
        _sectorsViews.emplace_back(view);
        slots.push_back({view, bonus.Probability});
    }
    wheelView->Initialize(std::move(slots));
}

// Drops a click that arrives in another state. A second tap on the free roll finds
// StartRollClicked or Rolling and changes nothing.
void LuckyWheel::Advance(LuckyWheelState from, LuckyWheelState to) {
    if (_state == from) {
        _state = to;
    }
}

void LuckyWheel::ShowAdChoice(bool shown) {
    closeButton->SetActive(shown);
    showMeAdButton->SetActive(shown);
}

engine::Routine LuckyWheel::WheelProcessRoutine(bool needAdWheel, std::function<void()> finishCallback) {
    // Cleared at the end, also of a routine cut off with its object, so that the wheel can start again.
    const engine::ScopeExit cutOff([this] { _popUpStarted = false; });
    try {
        co_await OfferSpins(needAdWheel);
    } catch (const std::exception& error) {
        Logger::LogException(error);
    }
    // `_popUpStarted` is still true here, so a callback that starts the wheel again at once is
    // refused.
    if (finishCallback) {
        finishCallback();
    }
    // Set after the callback, so it replaces the Closed that a Hide in there has left.
    _state = FinishedPopUp;
}

engine::Routine LuckyWheel::OfferSpins(bool needAdWheel) {
    ShowAdChoice(false);
    startFreeRollButton->SetActive(true);
    if (needAdWheel) {
        // Loading begins while the free spin is on offer, and its result is first read after that
        // spin.
        luckyWheelForAd->LoadShowAdWheel([this](bool canShow) { _isAdLoaded = canShow; });
    }
    _state = ReadyToRoll;
    co_await engine::While([this] { return _state == ReadyToRoll; });
    if (_state == Closed) {
        co_return;
    }

    startFreeRollButton->SetActive(false);
    co_await RollWheelAndApplyBonusRoutine();
    // A roll leaves the state at Rolling, so Closed here means that Hide was called during the
    // spin.
    if (_isAdLoaded && _state != Closed) {
        co_await OfferAdSpin();
        co_return;
    }
    co_await engine::Seconds(finishedRollHideDelay);
    if (needAdWheel && !_isAdLoaded) {
        Logger::LogError(this, "Ad not loaded");
    }
}

engine::Routine LuckyWheel::OfferAdSpin() {
    ShowAdChoice(true);
    _state = ReadyToAdRoll;
    co_await engine::While([this] { return _state == ReadyToAdRoll; });
    // CloseClicked and Closed both decline the ad, and the popup then ends without the delay.
    if (_state != StartAdRollClicked) {
        co_return;
    }

    ShowAdChoice(false);
    _state = ShowingAd;
    // Emptied before ShowAd, since clearing it afterwards could lose an answer that comes at once,
    // and the wait below would not end.
    _isAdWatched.reset();
    luckyWheelForAd->ShowAd([self = engine::Ref(this)](bool success) { self->_isAdWatched = success; });
    co_await engine::Until([this] { return _isAdWatched.has_value(); });
    if (*_isAdWatched) {
        co_await RollWheelAndApplyBonusRoutine();
        co_await engine::Seconds(finishedRollHideDelay);
    }
}

engine::Routine LuckyWheel::RollWheelAndApplyBonusRoutine() {
    _state = Rolling;
    const std::optional<LuckyWheelTurn> turn = wheelView->TurnWheel();
    // Without a turn there is no winner: no prize is applied, and the caller goes on as after a
    // normal spin.
    if (!turn) {
        co_return;
    }
    co_await turn->rotation;
    // The prize is applied before its effect plays, and the sector changes to its collected look
    // only after both.
    co_await engine::At(_bonuses, turn->winSectorIndex).BonusProcessor->ApplyBonusRoutine();

    const engine::Ref<AbstractLuckyWheelBonusSectorView> view =
        engine::At(_sectorsViews, turn->winSectorIndex);
    co_await view->OnCollectedAnimation();
    view->SetCollectedView();
    wheelView->SetCollected(turn->winSector);
}

}  // namespace bonuses
