#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/Waves/WaveConfig.h"

namespace ui {
class Container;
class Text;
}  // namespace ui

namespace flow {

/// The banner that announces an elite or a boss wave.
class WaveView final : public engine::Component {
public:
    /// Throws for a value that is no wave type.
    void NewWaveUpdate(battlefield::WaveType waveType);
    void ShowWaveText(std::string text);
    /// Keeps the banner from hiding by itself.
    void StopRoutine() { _autoHide.Stop(); }

private:
    engine::Ref<ui::Container> popUpUiContainer;
    engine::Ref<ui::Text> waveText;
    float autohideDelay = 0;  // seconds of game time
    std::string eliteWaveText = "Elite is coming!";
    std::string bossWaveText = "Boss is coming!";
    engine::RoutineHandle _autoHide;

    ENGINE_FIELDS(WaveView, popUpUiContainer, waveText, autohideDelay, eliteWaveText, bossWaveText)
};

}  // namespace flow
