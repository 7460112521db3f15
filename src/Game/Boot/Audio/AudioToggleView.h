#pragma once

#include "Engine/Scene/Component.h"

namespace ui {
class Toggle;
}

namespace boot {

/// The settings' sound switch; on means sound on. A change is saved at once.
class AudioToggleView final : public engine::Component {
private:
    void WhenCreated() override;
    void OnValueChanged(bool isOn);

    engine::Ref<ui::Toggle> toggle;

    ENGINE_FIELDS(AudioToggleView, toggle)
};

}  // namespace boot
