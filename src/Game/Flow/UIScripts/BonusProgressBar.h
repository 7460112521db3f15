#pragma once

#include "Engine/Scene/Component.h"

namespace ui {
class Slider;
}  // namespace ui

namespace flow {

/// A bar that fills while a wave is fought, and stays full until the next one starts.
class BonusProgressBar final : public engine::Component {
public:
    void UpdateSlider(float progress01);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void Update() override;
    void Follow(bool isWaveRunning);

    engine::Ref<ui::Slider> slider;
    bool needUpdateSlider = false;

    ENGINE_FIELDS(BonusProgressBar, slider, needUpdateSlider)
};

}  // namespace flow
