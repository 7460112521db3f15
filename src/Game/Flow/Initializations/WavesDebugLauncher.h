#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace battlefield {
class WaveConfig;
class WaveLauncher;
}  // namespace battlefield

namespace flow {

/// Launches waves of its own at neutral difficulty, in a scene that has no match start-up.
class WavesDebugLauncher final : public engine::Component {
private:
    void FirstUpdate() override;

    engine::Ref<battlefield::WaveLauncher> waveLauncher;
    std::vector<engine::Ref<battlefield::WaveConfig>> waves;

    ENGINE_FIELDS(WavesDebugLauncher, waveLauncher, waves)
};

}  // namespace flow
