/*
 * Flips toggles and keeps a group to one that is on. Neither side stores the other: toggles and
 * groups find each other through the object tree at each call. Taps and code both go through
 * `Set`, which turns the siblings off first, then updates the dependent objects and the container,
 * and raises `changed` last.
 */
#include "Engine/Ui/Toggle.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Container.h"

namespace ui {

ENGINE_REGISTER(ToggleGroup)
ENGINE_REGISTER(Toggle)

std::vector<engine::Ref<Toggle>> ToggleGroup::Toggles() const {
    std::vector<engine::Ref<Toggle>> toggles = Owner().GetAllInChildren<Toggle>(engine::Search::All);
    // The search also reaches toggles under groups nested deeper, which answer to their own nearer
    // group.
    std::erase_if(toggles, [this](const engine::Ref<Toggle>& toggle) { return toggle->GetGroup() != this; });
    return toggles;
}

engine::Ref<Toggle> ToggleGroup::Selected() const {
    for (const engine::Ref<Toggle>& toggle : Toggles()) {
        if (toggle->IsOn()) {
            return toggle;
        }
    }
    return nullptr;
}

engine::Ref<ToggleGroup> Toggle::GetGroup() const {
    return Owner().GetInParents<ToggleGroup>();
}

void Toggle::FirstUpdate() {
    if (isOn && shows) {
        shows->ShowAtOnce();
    }
}

void Toggle::WhenClicked(const PointerEvent&) {
    const engine::Ref<ToggleGroup> group = GetGroup();
    if (!isOn || !group || group->AllowsNone()) {
        SetOn(!isOn);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn) {
        return;
    }
    // Written before the siblings are told, so their listeners already see this toggle on.
    // Switching a sibling off does not come back here, since only a value of true goes through the
    // group.
    isOn = value;
    if (const engine::Ref<ToggleGroup> group = GetGroup(); group && value) {
        for (const engine::Ref<Toggle>& other : group->Toggles()) {
            if (other != this) {
                other->Set(false, notify);
            }
        }
    }
    ShowState();
    if (shows) {
        shows->SetShown(isOn);
    }
    // A listener above may already have switched it back, and announced that.
    if (notify && isOn == value) {
        changed.Raise(value);
    }
}

void Toggle::ShowState() {
    for (const auto& object : whenOn) {
        object->SetActive(isOn);
    }
    for (const auto& object : whenOff) {
        object->SetActive(!isOn);
    }
}

}  // namespace ui
