/*
 * Declares a toggle with its label, icon and selection marks, and the states it can show. The view
 * decides no speed itself: it reports its type to the controller and shows the state it is given.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Enum.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"

namespace common {
class IndexSceneObjectSwitcher;
}  // namespace common

namespace ui {
class Text;
class Toggle;
}  // namespace ui

namespace battlefield {

class TimeScaleController;

// Tells the controller which of its two toggles was pressed.
enum class TimeScaleButtonType { Base = 0, Ad = 1 };
ENGINE_ENUM(TimeScaleButtonType, Base, Ad)

enum class TimeScaleButtonState { Locked = 0, Unlocked = 1, AdLocked = 2 };
ENGINE_ENUM(TimeScaleButtonState, Locked, Unlocked, AdLocked)

/// One speed toggle of the match screen.
class TimeScaleButtonView final : public engine::Component {
public:
    // Has to run before the toggle can be pressed, since a change without a controller throws.
    void Initialize(engine::Ref<TimeScaleController> controller, const std::string& buttonText,
                    TimeScaleButtonType buttonType);

    /// These two do nothing to a toggle that is hidden.
    void SetState(TimeScaleButtonState state);
    void Deactivate();

private:
    void WhenCreated() override;
    void OnToggleChanged(bool isOn);
    int IconIndex(TimeScaleButtonState state) const;

    engine::Ref<ui::Toggle> uiToggle;
    engine::Ref<ui::Text> buttonTextField;
    engine::Ref<engine::SceneObject> glow;
    engine::Ref<engine::SceneObject> animationSelected;
    std::vector<engine::Ref<common::AbstractSwitcher>> selectedSwitchers;
    engine::Ref<common::IndexSceneObjectSwitcher> iconSwitcher;
    // Positions within `iconSwitcher`, one for each state; they must fit the order of the objects
    // set up there.
    int speedIconIndex = 0;
    int adIconIndex = 1;
    int lockIconIndex = 2;
    // This and the type come from `Initialize` at run time, so they are left out of the fields
    // below.
    engine::Ref<TimeScaleController> _timeScaleController;
    TimeScaleButtonType _buttonType = TimeScaleButtonType::Base;

    ENGINE_FIELDS(TimeScaleButtonView, uiToggle, buttonTextField, glow, animationSelected, selectedSwitchers,
                  iconSwitcher, speedIconIndex, adIconIndex, lockIconIndex)
};

}  // namespace battlefield
