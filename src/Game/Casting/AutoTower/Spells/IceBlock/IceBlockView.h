#pragma once

#include <vector>

#include "Game/Casting/AutoTower/Views/SpellView.h"

namespace engine {
class NavigationObstacle;
class ParticleSystem;
class Renderer;
class SphereCollider;
}  // namespace engine

namespace casting {

class EffectsContainerDetectCollider;

/// A block of ice that falls, stands in the enemies' way amid its zone, and melts.
class IceBlockView : public SpellView {
public:
    engine::Ref<EffectsContainerDetectCollider> effectsContainerDetectCollider() const {
        return iceBlockDetectCollider;
    }
    float StoneFallDuration() const { return stoneFallDuration; }

    /// The block is an obstacle from its impact on.
    void StartSpellAnimation(engine::Vec3 position, float radius);
    /// Melts, and then returns to the pool.
    void Hide();

    void SetUpViewRadius(float radius);
    void Debug_SetRadiosToLast() { SetUpViewRadius(lastSetUpRadius); }

    /// The block and its frost are particles, which are held in mid-life for as long as the zone lasts.
    void PauseStaticEffects();
    void PlayStaticEffects();

private:
    using Particles = std::vector<engine::Ref<engine::ParticleSystem>>;

    engine::Routine Fall();
    engine::Routine Melt();
    engine::Routine PauseAfterDelay();
    engine::Routine OpenWayAfterDelay();
    void StopRoutines();

    engine::Ref<EffectsContainerDetectCollider> iceBlockDetectCollider;
    engine::Ref<engine::NavigationObstacle> navigationObstacle;
    float disableDelayAfterHide = 0.5f;
    engine::Ref<engine::Renderer> circleRenderer;
    float sizeMultiplier = 1;
    engine::Ref<engine::ParticleSystem> shapeRadiusChange;
    float shapeRadiusMultiplier = 0.5f;
    Particles showParticles;
    Particles pauseEffects;
    float effectsPauseDelay = 0;
    Particles hideParticles;
    float stoneFallDuration = 1;
    float vfxHideDuration = 1;
    engine::Ref<engine::SphereCollider> radiusView;
    float lastSetUpRadius = 0;
    engine::RoutineHandle _showRoutine;
    engine::RoutineHandle _hideRoutine;

    ENGINE_FIELDS(IceBlockView, iceBlockDetectCollider, navigationObstacle, disableDelayAfterHide,
                  circleRenderer, sizeMultiplier, shapeRadiusChange, shapeRadiusMultiplier, showParticles,
                  pauseEffects, effectsPauseDelay, hideParticles, stoneFallDuration, vfxHideDuration,
                  radiusView, lastSetUpRadius)
};

}  // namespace casting
