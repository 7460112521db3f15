/*
 * Moves the gust a step per frame until its x is within the threshold of the goal or its life is
 * used up.
 */
#include "Game/Casting/AutoTower/Spells/Wind/WindMovableComponent.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"

namespace casting {

ENGINE_REGISTER(WindMovableComponent)

engine::Routine WindMovableComponent::MoveToPosition(engine::Vec3 position, float speed, float maxMoveSpeed,
                                                     float maxMoveSpeedDistance, float lifeTimeLeft) {
    LastPosition = GetTransform().Position();
    for (float currentLifeTime = 0; currentLifeTime <= lifeTimeLeft;) {
        // Time is added before the move: with 1 second left and frames of 0.5, it moves three
        // times, at 0.5, 1 and 1.5.
        currentLifeTime += engine::Time::Delta();
        Move(position, speed, maxMoveSpeed, maxMoveSpeedDistance);
        if (std::abs(LastPosition.x - position.x) <= destinationThreshold) {
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace casting
