/*
 * Holds the parts and timings of a beam's view. The damage values and their provider arrive
 * through Setup and wait in the underscored fields until Launch passes them on. The getters only
 * expose timings, and the waiting itself is left to the caller.
 */
#pragma once

#include <memory>

#include "Game/Casting/AutoTower/Views/SpellView.h"

namespace battlefield {
class IDamageProvider;
}

namespace common {
class ShowHideScaleAnimator;
}

namespace engine {
class ParticleSystem;
}

namespace casting {

class BeamDamageMaker;
class TweenScale;

/// The charging sphere of a beam and the ray that it fires along its forward.
class BeamSpellView final : public SpellView {
public:
    // The duration sets only the length of the sphere's shrinking; this class sets no timer that
    // ends the beam, so the caller has to call Stop.
    void Setup(float damage, float damageDelay, float duration,
               std::shared_ptr<battlefield::IDamageProvider> damageProvider);
    void LaunchWarmUpAnimation();
    /// A failure is logged, and stops the beam.
    void Launch();
    void Stop();

    float PreWarmUpAnimationSeconds() const { return preWarmUpAnimationSeconds; }
    float WarmUpAnimationSeconds() const { return warmUpAnimationSeconds; }
    float HideAnimationSeconds() const { return hideAnimationSeconds; }
    /// The share of the firing time over which its sound fades.
    int FadeOutAudioPercents() const { return fadeOutAudioPercents; }

private:
    // Subscribed to hitEvent from Launch to Stop, so hits outside the firing time show no effect.
    void OnSpellHit(SpellView& view, const HitInfo& hitInfo);

    engine::Ref<engine::ParticleSystem> mainParticle;
    engine::Ref<engine::ParticleSystem> sphereParticle;
    engine::Ref<engine::ParticleSystem> sphereSparksParticle;
    engine::Ref<engine::SceneObject> beam;
    engine::Ref<BeamDamageMaker> beamDamageMaker;
    engine::Ref<common::ShowHideScaleAnimator> sphereScaleAnimation;
    engine::Ref<TweenScale> sphereScaleDownAnimation;
    float preWarmUpAnimationSeconds = 0.2f;
    float warmUpAnimationSeconds = 0.5f;
    float hideAnimationSeconds = 0.5f;
    int fadeOutAudioPercents = 20;
    float _damage = 0;
    float _damageDelay = 0;
    std::shared_ptr<battlefield::IDamageProvider> _damageProvider;

    // The underscored fields are left out, since Setup fills them at run time.
    ENGINE_FIELDS(BeamSpellView, mainParticle, sphereParticle, sphereSparksParticle, beam, beamDamageMaker,
                  sphereScaleAnimation, sphereScaleDownAnimation, preWarmUpAnimationSeconds,
                  warmUpAnimationSeconds, hideAnimationSeconds, fadeOutAudioPercents)
};

}  // namespace casting
