#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/Battlefield/GameUnits/Movement/DefaultAiMovable.h"

namespace battlefield {

class ZigZagMovableConfig final : public engine::Asset {
public:
    static constexpr bool DebugLines = false;  // the game never draws the legs

    float frequency = 1;         // radians of the sine a second
    float magnitude = 0;         // the largest turn, in degrees
    float waypointInterval = 1;  // seconds a leg

    ENGINE_FIELDS(ZigZagMovableConfig, frequency, magnitude, waypointInterval)
};

/// Weaves towards the target in timed legs.
class ZigZagAiMovable final : public DefaultAiMovable {
public:
    void MoveToTarget() override;
    void Stop() override;

    const ZigZagMovableConfig& Config() const { return *config; }

private:
    engine::Routine Weave(engine::Vec3 target);

    engine::Ref<ZigZagMovableConfig> config;
    engine::RoutineHandle _weaving;

    ENGINE_FIELDS(ZigZagAiMovable, config)
};

}  // namespace battlefield
