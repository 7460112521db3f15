/*
 * Connects a speed toggle to the `TimeScaleController`. A press travels from the toggle through
 * `OnToggleChanged` to the controller, which decides the speed and answers through `SetState` and
 * `Deactivate`.
 */
#include "Game/Battlefield/GameAccelerator/TimeScaleButtonView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Toggle.h"
#include "Game/Battlefield/GameAccelerator/TimeScaleController.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Common/Switchers/IndexSceneObjectSwitcher.h"

namespace battlefield {

ENGINE_REGISTER(TimeScaleButtonView)

void TimeScaleButtonView::WhenCreated() {
    // The handler throws while no controller is set, hence the guard around it.
    uiToggle->changed.Subscribe(this, [this](bool isOn) { engine::Guarded([&] { OnToggleChanged(isOn); }); });
}

void TimeScaleButtonView::Initialize(engine::Ref<TimeScaleController> controller,
                                     const std::string& buttonText, TimeScaleButtonType buttonType) {
    _timeScaleController = controller;
    _buttonType = buttonType;
    buttonTextField->SetText(buttonText);
}

void TimeScaleButtonView::SetState(TimeScaleButtonState state) {
    if (IsLive()) {
        common::Logger::LogDebug(this, engine::Format("SetState: {0}", state));
        iconSwitcher->SetSceneObject(IconIndex(state));
        // `AdLocked` stays pressable, because that press is what asks for the advertisement.
        uiToggle->SetInteractable(state != TimeScaleButtonState::Locked);
    }
}

void TimeScaleButtonView::Deactivate() {
    if (IsLive()) {
        // If this raises `changed`, the controller hears of a deselection and returns to the
        // default speed, so it must set a new speed after this call, not before.
        uiToggle->SetOn(false);
        common::Logger::LogDebug(this, engine::Format("Deactivate: {0}", _buttonType));
    }
}

void TimeScaleButtonView::OnToggleChanged(bool isOn) {
    // Holds for any toggle change that comes before `Initialize`.
    if (!_timeScaleController) {
        throw engine::ArgumentNullError("_timeScaleController", "Controller is not set");
    }
    common::SwitchAll(selectedSwitchers, isOn);
    animationSelected->SetActive(isOn);
    glow->SetActive(isOn);
    _timeScaleController->OnSelectionChanged(_buttonType, isOn);
}

int TimeScaleButtonView::IconIndex(TimeScaleButtonState state) const {
    switch (state) {
        case TimeScaleButtonState::Unlocked:
            return speedIconIndex;
        case TimeScaleButtonState::AdLocked:
            return adIconIndex;
        case TimeScaleButtonState::Locked:
            return lockIconIndex;
    }
    // Reached only by a number that names none of the states.
    throw engine::ArgumentOutOfRangeError("state");
}

}  // namespace battlefield
