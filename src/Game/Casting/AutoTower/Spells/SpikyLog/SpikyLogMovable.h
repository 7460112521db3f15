#pragma once

#include "Game/Casting/AutoTower/Spells/Moving/SpellMovableComponent.h"

namespace casting {

/// Moves the log to a point at a constant speed.
class SpikyLogMovable final : public SpellMovableComponent {
public:
    /// The first step is taken at once.
    void StartMove(engine::Vec3 target, float speed);
    void StopMove() { _moveRoutine.Stop(); }
    bool IsMoving() const { return _moveRoutine.IsRunning(); }

private:
    void WhenDisabled() override { StopMove(); }
    engine::Routine Roll(engine::Vec3 target, float speed);

    float destinationThreshold = 0.1f;
    engine::RoutineHandle _moveRoutine;

    ENGINE_FIELDS(SpikyLogMovable, destinationThreshold)
};

}  // namespace casting
