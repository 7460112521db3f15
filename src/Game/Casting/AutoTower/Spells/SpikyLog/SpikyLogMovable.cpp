/*
 * Rolls the log with a routine that takes one step a frame and ends near the target, which also
 * turns `IsMoving` false.
 */
#include "Game/Casting/AutoTower/Spells/SpikyLog/SpikyLogMovable.h"

#include "Engine/Assets/Register.h"

namespace casting {

ENGINE_REGISTER(SpikyLogMovable)

void SpikyLogMovable::StartMove(engine::Vec3 target, float speed) {
    // Keeps two routines from moving the log at once.
    StopMove();
    _moveRoutine = Start(Roll(target, speed));
}

engine::Routine SpikyLogMovable::Roll(engine::Vec3 target, float speed) {
    for (;;) {
        Move(target, speed, speed, speed);
        // Tested after the step, so even a log already at its target moves once.
        if (glm::distance(LastPosition, target) < destinationThreshold) {
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace casting
