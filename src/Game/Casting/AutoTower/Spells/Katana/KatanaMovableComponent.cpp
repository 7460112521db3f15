/*
 * Flies the blade frame by frame towards a target or a fixed point, both through Fly, which ends
 * on arrival or when the time is up. It does not tell its caller which of the two ended it.
 */
#include "Game/Casting/AutoTower/Spells/Katana/KatanaMovableComponent.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Game/Casting/AutoTower/ITarget.h"

namespace casting {

ENGINE_REGISTER(KatanaViewConfig)
ENGINE_REGISTER(KatanaMovableComponent)

engine::Routine KatanaMovableComponent::MoveToTarget(engine::Ref<ITarget> target, float speed,
                                                     float lifeTimeLeft) {
    return Fly(target->GetPosition(), target, speed, lifeTimeLeft);
}

engine::Routine KatanaMovableComponent::MoveToPosition(engine::Vec3 position, float speed,
                                                       float lifeTimeLeft) {
    return Fly(position, nullptr, speed, lifeTimeLeft);
}

engine::Routine KatanaMovableComponent::Fly(engine::Vec3 goal, engine::Ref<ITarget> target, float speed,
                                            float lifeTimeLeft) {
    const KatanaViewConfig& config = *katanaViewConfig;
    LastPosition = GetTransform().Position();
    // Time is added before the step, so with frames of 0.25 seconds and 0.5 left the blade can
    // take three steps.
    for (float currentLifeTime = 0; currentLifeTime <= lifeTimeLeft;) {
        currentLifeTime += engine::Time::Delta();
        if (target) {
            goal = target->GetPosition();
        }
        // Saved before Move, so that Rotate gets both ends of this step.
        const engine::Vec3 from = LastPosition;
        Move(goal, speed, speed, config.maxMoveSpeedDistance);
        Rotate(*contentParent, from, LastPosition, config.rotationThreshold, config.rotationSpeed,
               config.blockXRotation);
        // The comparison is strict, so destinationThreshold has to be above 0 for arrival to end
        // the flight.
        if (glm::distance(LastPosition, goal) < destinationThreshold) {
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace casting
