#pragma once

#include "Engine/Scene/Component.h"

namespace common {
class AbstractSwitcher;
}

namespace ui {
class Animation;
class Text;
}  // namespace ui

namespace legacy {

/// Counts down the turns of a board quest, and warns of the last one.
class TurnsLeftView final : public engine::Component {
public:
    /// Below 0 means that there is no limit.
    void UpdateTurns(int stepsLeft, bool animate = true);

private:
    void SetInfinity();
    void SetCount(int stepsLeft, bool animate);

    engine::Ref<ui::Text> stepsLeftField;
    engine::Ref<engine::SceneObject> infinityIcon;
    std::vector<engine::Ref<ui::Animation>> changeTextAnimations;
    std::vector<engine::Ref<ui::Animation>> oneLeftAnimations;
    std::string format = "Turns: {0}";
    std::vector<engine::Ref<common::AbstractSwitcher>> switchers;             // some left, none
    std::vector<engine::Ref<common::AbstractSwitcher>> oneTurnLeftSwitchers;  // several left, one
    int _lastStepsLeftSet = 0;

    ENGINE_FIELDS(TurnsLeftView, stepsLeftField, infinityIcon, changeTextAnimations, oneLeftAnimations,
                  format, switchers, oneTurnLeftSwitchers)
};

}  // namespace legacy
