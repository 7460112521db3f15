/*
 * Sets the cone collider from the gust's length and width, then derives the particle settings from
 * that collider, so the look follows the area that is hit. It also times the signal that the gust
 * is about to end.
 */
#include "Game/Casting/AutoTower/Spells/Wind/WindVFX.h"

#include "Engine/Assets/Register.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"

namespace casting {

ENGINE_REGISTER(WindVFX)

void WindVFX::Initialize(float distance, float width) {
    // Half the width over the length gives the half angle: a width of 10 at a distance of 5 makes
    // 45 degrees.
    coneCollider->SetHalfAngle(std::atan2(width / 2, distance) * engine::RadiansToDegrees);
    coneCollider->SetDistance(distance);
    EditVFXViewByCone();
}

void WindVFX::EditVFXViewByCone() {
    const float angle = coneCollider->HalfAngle();
    const float distance = coneCollider->Distance();
    vfx1->Settings().speed = {distance * speedPerDistance1};
    vfx1->Settings().angle = angle;
    vfx2->Settings().size = {angle * startSizePerAngle2};
    vfx2->Settings().force.z = distance * zForcePerDistance2;
    vfx3->Settings().force.z = distance * zForcePerDistance2;
}

void WindVFX::StartWindEmission() {
    vfx1->Play();
}

void WindVFX::StopWindEmission() {
    vfx1->Stop();
}

engine::Routine WindVFX::Hide() {
    StopWindEmission();
    co_await engine::Seconds(hideDuration);
}

void WindVFX::DieDownWithin(float secondsLeft) {
    _dieDownRoutine.Stop();
    // With 5 seconds left and a hideDuration of 1, the signal comes after 4. A newer call replaces
    // the pending countdown.
    _dieDownRoutine = Start(DieDownAfter(secondsLeft - hideDuration));
}

engine::Routine WindVFX::DieDownAfter(float delay) {
    co_await engine::Seconds(delay);
    dyingDown.Raise();
}

}  // namespace casting
