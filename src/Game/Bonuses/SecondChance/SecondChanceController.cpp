/*
 * Runs the window that offers two bonus bundles, to be had for gems or for an ad. Showing it fills
 * both options; the first pick starts a countdown, and running out of time closes the window as a
 * cancel does. Both ways to accept lead, when they succeed, to `ApplyBundle`, which applies the
 * selected bundle and then hides the window. While `IsAccepting` holds, new shows, selections and
 * cancels are ignored.
 */
#include "Game/Bonuses/SecondChance/SecondChanceController.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/Text.h"
#include "Game/Bonuses/Configs/BonusesSettingsConfig.h"
#include "Game/Bonuses/Roll/BonusProvider.h"
#include "Game/Bonuses/SecondChance/SecondChanceOptionView.h"
#include "Game/Bonuses/Window/GemResetButtonView.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Common/Helpers/PopupHelper.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"
#include "Game/Store/Advertising/AdPlacementsConfig.h"

namespace bonuses {

namespace {

using common::Logger;

constexpr int64_t MsPerSecond = 1000;

boot::PlayerResourcesModel& Resources() {
    return boot::GameDataService::Instance().PlayerResources();
}

bool CanAfford(int gems) {
    return Resources().GetCurrencyBalance(boot::CurrencyType::Hard) >= gems;
}

}  // namespace

ENGINE_REGISTER(SecondChanceController, &SecondChanceController::ShowSecondChance,
                &SecondChanceController::AcceptForGems, &SecondChanceController::AcceptForAd,
                &SecondChanceController::SecondChanceCancel)

void SecondChanceController::ShowSecondChance() {
    if (uiContainer->IsShown() || IsAccepting()) {
        return;
    }
    optionOne->Initialize(bonusProvider->GetSecondChanceOptionOneBonuses(), "OptionOne");
    optionTwo->Initialize(bonusProvider->GetSecondChanceOptionTwoBonuses(), "OptionTwo");
    // Second is the state before a choice; `OnOptionSelected` sets the first one at the first
    // pick.
    buttonsShowSwitcher->SetSecond();
    SetGemsPrice(GemPrice());
    uiContainer->Show();
}

void SecondChanceController::HideSecondChance() {
    _timer.Stop();
    _finishTime.reset();
    _currentSelectedOption = nullptr;
    uiContainer->Hide();
}

void SecondChanceController::OnOptionSelected(engine::Ref<SecondChanceOptionView> view) {
    if (view == _currentSelectedOption || IsAccepting() || !uiContainer->IsShown()) {
        return;
    }
    // Only the first pick starts the clock, so changing between the options wins no extra time.
    if (_currentSelectedOption) {
        _currentSelectedOption->Select(false);
    } else {
        buttonsShowSwitcher->SetFirst();
        StartCountdown();
    }
    view->Select(true);
    _currentSelectedOption = view;
}

void SecondChanceController::AcceptForGems() {
    if (CanAccept()) {
        _currentRoutine = Start(BuyBundle(_currentSelectedOption->Bonuses(), GemPrice()));
    }
}

void SecondChanceController::AcceptForAd() {
    if (CanAccept() && _adFlow.CanRequest()) {
        // The clock stops so that it can't run out during the ad. A failed ad doesn't restart it:
        // the window stays open with the selection kept.
        _timer.Stop();
        timerField->SetText("");
        StartWatchAd();
    }
}

void SecondChanceController::SecondChanceCancel() {
    if (!IsAccepting()) {
        HideSecondChance();
    }
}

void SecondChanceController::SetGemsPrice(int price) {
    gemReset->SetGemsPrice(price, CanAfford(price));
}

void SecondChanceController::ShowFailedWindow(const std::string& title, const std::string& message) const {
    common::PopupHelper::ShowPopup(popup, title, message);
}

void SecondChanceController::WhenCreated() {
    // Subscribed once here rather than at each show, so that showing the window again doesn't
    // double the calls.
    optionOne->OnSelect.Subscribe(this, &SecondChanceController::OnOptionSelected);
    optionTwo->OnSelect.Subscribe(this, &SecondChanceController::OnOptionSelected);
    _timer.OnTick.Subscribe(this, &SecondChanceController::OnTimerTick);
}

int SecondChanceController::GemPrice() const {
    return bonusesSettingsConfig->secondChanceSettings.gemPrice;
}

void SecondChanceController::StartCountdown() {
    _finishTime = engine::Time::UtcNowMs() + thinkTimeSeconds * MsPerSecond;
    _timer.Restart();
    ShowSecondsLeft(thinkTimeSeconds - 1);  // as the ticks do, which drop the second that has begun
}

void SecondChanceController::OnTimerTick() {
    if (!_finishTime) {
        return;
    }
    // Whole seconds, rounded down: 2500 ms left shows 2, and 999 ms gives 0, which already closes
    // the window.
    const int64_t remaining = (*_finishTime - engine::Time::UtcNowMs()) / MsPerSecond;
    ShowSecondsLeft(remaining);
    if (remaining <= 0) {
        _timer.Stop();
        // Has no effect while `IsAccepting` holds, so the clock can't close the window under a
        // bundle being applied; `ApplyBundle` hides it at its end.
        SecondChanceCancel();
    }
}

void SecondChanceController::ShowSecondsLeft(int64_t seconds) {
    // The finish time passes during a pause too, while the ticks wait.
    timerField->SetText(engine::Format(timerFormat, std::max<int64_t>(seconds, 0)));
}

void SecondChanceController::StartWatchAd() {
    _adFlow.StartWatchAd(
        *this, {.placement = adPlacementsConfig->placementSecondChance,
                .popup = popup,
                .failureMessage = "Failed to get bonus: ",
                .paysAdWatchReward = true,
                .onComplete = std::bind_front(&SecondChanceController::OnAdvertisingComplete, this)});
}

void SecondChanceController::OnAdvertisingComplete(bool success, const std::string& /*message*/) {
    if (success && _currentSelectedOption) {
        _currentRoutine = Start(ApplyBundle(_currentSelectedOption->Bonuses()));
    }
}

// The bundle is taken by value: the coroutine can outlive the call, and its own copy stays valid
// across each wait.
engine::Routine SecondChanceController::BuyBundle(BonusList bonuses, int price) {
    // Checked again at payment, as the balance may have changed since the price was shown. A
    // refusal leaves the window open and its clock running.
    if (!CanAfford(price)) {
        gemReset->PlayNotEnoughAnimation();
        co_return;
    }
    // A price of 0 spends and saves nothing. Otherwise the save is only started, and the bonuses
    // don't wait for it.
    if (price > 0) {
        Resources().SpendCurrency(boot::CurrencyType::Hard, price);
        Start(Resources().ApplyChanges());
    }
    co_await ApplyBundle(bonuses);
}

engine::Routine SecondChanceController::ApplyBundle(BonusList bonuses) {
    for (const BonusPtr& bonus : bonuses) {
        try {
            co_await bonus->Apply();
            // Recorded only after `Apply` has finished, so a bonus that failed doesn't count as
            // applied or open others.
            bonusProvider->AddAppliedBonus(bonus);
        } catch (const std::exception& error) {
            Logger::LogException(error);  // the rest of the bundle is paid for too
        }
    }
    // Called directly, since `SecondChanceCancel` does nothing while `IsAccepting` holds.
    HideSecondChance();
}

}  // namespace bonuses
