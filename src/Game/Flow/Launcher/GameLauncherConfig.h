#pragma once

#include "Engine/Assets/Asset.h"

namespace rewards {
class CalibrationConfig;
}  // namespace rewards

namespace flow {

/// The settings of the match launch.
class GameLauncherConfig final : public engine::Asset {
public:
    engine::Ref<rewards::CalibrationConfig> CalibrationConfig() const { return calibrationConfig; }

private:
    engine::Ref<rewards::CalibrationConfig> calibrationConfig;

    ENGINE_FIELDS(GameLauncherConfig, calibrationConfig)
};

}  // namespace flow
