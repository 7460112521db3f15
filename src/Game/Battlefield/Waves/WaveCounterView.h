#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace ui {
class Animation;
class Text;
}  // namespace ui

namespace battlefield {

class WaveLauncher;

/// The label that says which wave is being fought.
class WaveCounterView final : public engine::Component {
private:
    void WhenCreated() override;
    void Refresh();

    engine::Ref<WaveLauncher> waveLauncher;
    engine::Ref<ui::Text> waveText;
    engine::Ref<ui::Animation> newWaveAnimation;
    std::string format = "Wave {0} / {1}";

    ENGINE_FIELDS(WaveCounterView, waveLauncher, waveText, newWaveAnimation, format)
};

}  // namespace battlefield
