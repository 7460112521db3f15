#pragma once

#include <functional>
#include <optional>

#include "Engine/Scene/Component.h"
#include "Game/Bonuses/LuckyWheel/LuckyWheelBonusData.h"

namespace ui {
class Container;
}

namespace bonuses {

class AbstractLuckyWheelBonusSectorView;
class LuckyWheelForAd;
class LuckyWheelView;

/// The popup of the lucky wheel: a free spin, and perhaps a second one for an advertisement. It runs on game
/// time, so the battle goes on behind it.
class LuckyWheel final : public engine::Component {
public:
    enum class LuckyWheelState {
        Closed,
        PreparingToRoll,
        ReadyToRoll,
        StartRollClicked,
        Rolling,
        ReadyToAdRoll,
        StartAdRollClicked,
        CloseClicked,
        ShowingAd,
        FinishedPopUp
    };

    /// Shows the wheel with these sectors. `finishCallback` is expected to `Hide` it, and is also called
    /// after a failure. While a wheel is running this logs an error and starts nothing.
    engine::RoutineHandle StartWheelPopupProcess(std::vector<LuckyWheelBonusData> initBonuses,
                                                 bool needAdWheel, std::function<void()> finishCallback);
    void Hide();
    LuckyWheelState State() const { return _state; }

    // Each counts only while the popup waits for it.
    void FreeRollButton();
    void ShowMeAdButtonClick();
    void CloseButtonClick();

private:
    using enum LuckyWheelState;

    void BuildSectors(std::vector<LuckyWheelBonusData> initBonuses);
    void Advance(LuckyWheelState from, LuckyWheelState to);
    void ShowAdChoice(bool shown);

    engine::Routine WheelProcessRoutine(bool needAdWheel, std::function<void()> finishCallback);
    engine::Routine OfferSpins(bool needAdWheel);
    engine::Routine OfferAdSpin();
    engine::Routine RollWheelAndApplyBonusRoutine();

    float finishedRollHideDelay = 2;  // seconds of game time
    engine::Ref<engine::SceneObject> closeButton;
    engine::Ref<engine::SceneObject> showMeAdButton;
    engine::Ref<engine::SceneObject> startFreeRollButton;
    engine::Ref<ui::Container> uiContainer;
    engine::Ref<LuckyWheelView> wheelView;
    engine::Ref<LuckyWheelForAd> luckyWheelForAd;

    std::vector<LuckyWheelBonusData> _bonuses;
    std::vector<engine::Ref<AbstractLuckyWheelBonusSectorView>> _sectorsViews;  // in the order of `_bonuses`
    bool _isAdLoaded = false;
    bool _popUpStarted = false;
    std::optional<bool> _isAdWatched;  // empty until the advertisement has ended
    LuckyWheelState _state = Closed;

    ENGINE_FIELDS(LuckyWheel, finishedRollHideDelay, closeButton, showMeAdButton, startFreeRollButton,
                  uiContainer, wheelView, luckyWheelForAd)
};

}  // namespace bonuses
