/*
 * Plays the rise and the sinking of the roots as one shared motion, Twist, with the trigger and
 * the yaw ranges exchanged. Twist starts a routine that turns the object over `rotationDuration`
 * seconds.
 */
#include "Game/Legacy/Spells/Views/TentacleRootsView.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/Transform.h"

namespace legacy {

ENGINE_REGISTER(TentacleRootsView)

void TentacleRootsView::StartRootsSpawnAnimation() {
    Twist("Show", rotationRandomStart, rotationRandomEnd);
}

void TentacleRootsView::HideRootsSpawnAnimation() {
    Twist("Hide", rotationRandomEnd, rotationRandomStart);
    if (needDestroyDelay) {
        // A delay shorter than `rotationDuration` cuts the sinking twist short.
        Owner().DestroyAfter(destroyDelay);
    }
}

void TentacleRootsView::Twist(const char* trigger, engine::Vec2 fromRange, engine::Vec2 toRange) {
    actionEffects->Play();
    animator->SetTrigger(trigger);
    const float from = engine::VisualRandom().Range(fromRange.x, fromRange.y);
    Start(RotationAnimation(from, engine::VisualRandom().Range(toRange.x, toRange.y)));
}

engine::Routine TentacleRootsView::RotationAnimation(float from, float to) {
    const engine::Vec3 angles = GetTransform().Euler();
    // Only yaw changes: from 0 to 90 over 2 seconds, it is 45 after 1 second. A duration of zero
    // skips the loop, and so the division.
    for (float elapsed = 0; elapsed < rotationDuration; elapsed += engine::Time::Delta()) {
        GetTransform().SetEuler({angles.x, engine::Lerp(from, to, elapsed / rotationDuration), angles.z});
        co_await engine::NextFrame{};
    }
}

}  // namespace legacy
