#pragma once

#include <optional>

#include "Engine/Scene/Component.h"
#include "Game/Bonuses/Kinds/Bonus.h"
#include "Game/Common/Tools/Timer.h"
#include "Game/Store/Advertising/RewardedAdFlow.h"

namespace common {
class AbstractSwitcher;
}

namespace store {
class AdPlacementsConfig;
}

namespace ui {
class Container;
class Text;
}  // namespace ui

namespace bonuses {

class BonusesSettingsConfig;
class BonusProvider;
class GemResetButtonView;
class SecondChanceOptionView;

/// Offers two bundles of bonuses, for gems or for an advertisement. The first choice starts a countdown, at
/// whose end the window hides. The battle goes on behind it.
class SecondChanceController final : public engine::Component {
public:
    /// Does nothing while the window shows.
    void ShowSecondChance();
    void HideSecondChance();

    // These four do nothing while a bundle is being paid for or applied.
    void OnOptionSelected(engine::Ref<SecondChanceOptionView> view);
    void AcceptForGems();
    /// Stops the countdown for good: after a failed advertisement the player may still pay, retry or cancel.
    void AcceptForAd();
    void SecondChanceCancel();

    void SetGemsPrice(int price);
    void ShowFailedWindow(const std::string& title, const std::string& message) const;

private:
    void WhenCreated() override;
    void Update() override { _timer.Update(); }

    bool IsAccepting() const { return _adFlow.IsAdWatching() || _currentRoutine.IsRunning(); }
    bool CanAccept() const { return _currentSelectedOption && !IsAccepting(); }
    int GemPrice() const;

    void StartCountdown();
    void OnTimerTick();
    void ShowSecondsLeft(int64_t seconds);

    void StartWatchAd();
    void OnAdvertisingComplete(bool success, const std::string& message);

    engine::Routine BuyBundle(BonusList bonuses, int price);
    engine::Routine ApplyBundle(BonusList bonuses);

    engine::Ref<BonusProvider> bonusProvider;
    engine::Ref<ui::Container> uiContainer;
    engine::Ref<SecondChanceOptionView> optionOne;
    engine::Ref<SecondChanceOptionView> optionTwo;
    engine::Ref<GemResetButtonView> gemReset;
    engine::Ref<ui::Text> timerField;
    engine::Ref<common::AbstractSwitcher> buttonsShowSwitcher;  // first with the buttons, second without
    engine::Ref<store::AdPlacementsConfig> adPlacementsConfig;
    std::string popup;
    engine::Ref<BonusesSettingsConfig> bonusesSettingsConfig;
    int thinkTimeSeconds = 10;
    std::string timerFormat = "{0} seconds";

    engine::Ref<SecondChanceOptionView> _currentSelectedOption;
    engine::RoutineHandle _currentRoutine;
    std::optional<int64_t> _finishTime;  // UTC milliseconds; set by the first choice
    common::Timer _timer{1};
    store::RewardedAdFlow _adFlow;

    ENGINE_FIELDS(SecondChanceController, bonusProvider, uiContainer, optionOne, optionTwo, gemReset,
                  timerField, buttonsShowSwitcher, adPlacementsConfig, popup, bonusesSettingsConfig,
                  thinkTimeSeconds, timerFormat)
};

}  // namespace bonuses
