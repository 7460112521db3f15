#pragma once

#include "Engine/Scene/Component.h"

namespace ui {
class Toggle;
}

namespace boot {

/// The settings' vibration switch; on means vibration on. A change is saved at once.
class HapticToggleView final : public engine::Component {
private:
    void WhenCreated() override;
    void OnValueChanged(bool isOn);

    engine::Ref<ui::Toggle> toggle;

    ENGINE_FIELDS(HapticToggleView, toggle)
};

}  // namespace boot
