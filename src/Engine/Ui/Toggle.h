#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Ui/Control.h"

namespace ui {

class Container;
class Toggle;

/// Keeps at most one of the toggles under its object on. A toggle belongs to the nearest group above it.
class ToggleGroup final : public engine::Component {
public:
    std::vector<engine::Ref<Toggle>> Toggles() const;

    /// The toggle that is on, or none.
    engine::Ref<Toggle> Selected() const;

    /// Whether a tap on the toggle that is on switches it off. Code always can.
    bool AllowsNone() const { return allowsNone; }

private:
    bool allowsNone = false;

    ENGINE_FIELDS(ToggleGroup, allowsNone)
};

/// A switch or a tab, flipped by a tap.
class Toggle final : public Control {
public:
    bool IsOn() const { return isOn; }

    /// Raises `changed` if the value is new, after the group's other toggle has been switched off.
    void SetOn(bool value) { Set(value, true); }
    /// The same, but no toggle raises `changed`.
    void SetOnWithoutNotice(bool value) { Set(value, false); }

    /// The nearest group above it, or none.
    engine::Ref<ToggleGroup> GetGroup() const;

    engine::Event<bool> changed;

private:
    void WhenCreated() override { ShowState(); }
    void FirstUpdate() override;
    void WhenClicked(const PointerEvent& event) override;
    void Set(bool value, bool notify);
    void ShowState();

    bool isOn = false;
    std::vector<engine::Ref<engine::SceneObject>> whenOn;   // active only while it is on
    std::vector<engine::Ref<engine::SceneObject>> whenOff;  // active only while it is off
    engine::OptionalRef<Container> shows;                   // shown when it goes on, hidden when it goes off

    ENGINE_FIELDS(Toggle, isOn, whenOn, whenOff, shows, changed)
};

}  // namespace ui
