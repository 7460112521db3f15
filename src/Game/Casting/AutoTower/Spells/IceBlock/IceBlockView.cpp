/*
 * Animates the block in two routines. Fall plays the showing particles and makes the block an
 * obstacle at impact; Melt resumes the paused particles, opens the way and returns the view to its
 * pool. Starting either first stops the one before.
 */
#include "Game/Casting/AutoTower/Spells/IceBlock/IceBlockView.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Navigation/GroundFeature.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Game/Casting/AutoTower/Spells/Detection/DetectColliders.h"

namespace casting {

namespace {

constexpr std::string_view Radius = "_Radius";

}  // namespace

ENGINE_REGISTER(IceBlockView)

void IceBlockView::StartSpellAnimation(engine::Vec3 position, float radius) {
    // The way stays open while the block is still in the air.
    navigationObstacle->SetEnabled(false);
    StopRoutines();
    _showRoutine = Start(Fall());
    GetTransform().SetPosition(position);
    SetUpViewRadius(radius);
}

void IceBlockView::Hide() {
    StopRoutines();
    _hideRoutine = Start(Melt());
}

void IceBlockView::SetUpViewRadius(float radius) {
    lastSetUpRadius = radius;
    // With a radius of 4 and the default multipliers of 1 and 0.5, the circle gets 4, the particle
    // shape 2 and the collider 4.
    circleRenderer->SetFloat(Radius, sizeMultiplier * radius);
    shapeRadiusChange->Settings().radius = shapeRadiusMultiplier * radius;
    radiusView->SetRadius(radius);
}

void IceBlockView::PauseStaticEffects() {
    std::ranges::for_each(pauseEffects, &engine::ParticleSystem::Pause);
}

void IceBlockView::PlayStaticEffects() {
    std::ranges::for_each(pauseEffects, &engine::ParticleSystem::Play);
}

engine::Routine IceBlockView::Fall() {
    std::ranges::for_each(showParticles, &engine::ParticleSystem::Play);
    Start(PauseAfterDelay());
    co_await engine::Seconds(stoneFallDuration);
    navigationObstacle->SetEnabled(true);
}

engine::Routine IceBlockView::Melt() {
    std::ranges::for_each(hideParticles, &engine::ParticleSystem::Play);
    // Particles held in mid-life have to play again in order to run out.
    PlayStaticEffects();
    Start(OpenWayAfterDelay());
    co_await engine::Seconds(vfxHideDuration);
    // Covers a disableDelayAfterHide longer than vfxHideDuration; with the defaults the way
    // already opens after 0.5 of the 1 second.
    navigationObstacle->SetEnabled(false);
    ReturnToPool();
}

engine::Routine IceBlockView::PauseAfterDelay() {
    co_await engine::Seconds(effectsPauseDelay);
    PauseStaticEffects();
}

engine::Routine IceBlockView::OpenWayAfterDelay() {
    co_await engine::Seconds(disableDelayAfterHide);
    navigationObstacle->SetEnabled(false);
}

void IceBlockView::StopRoutines() {
    _showRoutine.Stop();
    _hideRoutine.Stop();
}

}  // namespace casting
