#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/Curve.h"
#include "Engine/Scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace legacy {

class BootKickTransformer;

/// How the boot grows or shrinks. The curve may overshoot. Times are seconds of game time.
struct ScaleAnimationData {
    engine::OptionalRef<engine::ParticleSystem> startEffectPlay;
    float startEffectDelay = 0;
    engine::Ref<engine::Transform> scaleTransform;
    float fromScale = 0;
    float toScale = 0;
    float duration = 0;
    engine::Curve curve;
    engine::OptionalRef<engine::ParticleSystem> endEffectPlay;
    float endEffectDelay = 0;

    ENGINE_FIELDS(ScaleAnimationData, startEffectPlay, startEffectDelay, scaleTransform, fromScale, toScale,
                  duration, curve, endEffectPlay, endEffectDelay)
};

/// One swing of the boot, which stops at `toAngle` even where the curve overshoots.
struct BootAnimationData {
    std::string debug_description;
    engine::Vec3 fromAngle;
    engine::Vec3 toAngle;
    float bootRotationDuration = 0;
    engine::Curve kickAnimationCurve;
    bool needForceParticles = false;

    ENGINE_FIELDS(BootAnimationData, debug_description, fromAngle, toAngle, bootRotationDuration,
                  kickAnimationCurve, needForceParticles)
};

/// A boot that appears, winds up, kicks and vanishes.
class BootKickAnimation final : public engine::Component {
public:
    /// A second call starts another beside the first.
    void StartAnimation() { Start(FullAnimationRoutine()); }
    bool IsAnimationPlaying() const { return _isAnimationPlaying; }
    /// Gathers every particle system of the rotation effects and below them, whose emission each swing
    /// switches on or off.
    void CacheChildrenRotationParticles();
    float KickEffectDelay() const { return kickEffectDelay; }
    engine::Ref<BootKickTransformer> BootTransformer() const { return bootTransformer; }

private:
    void WhenCreated() override { CacheChildrenRotationParticles(); }
    void FirstUpdate() override;
    engine::Routine TestLoop();
    engine::Routine FullAnimationRoutine();
    engine::Routine ScaleAnimation(ScaleAnimationData data);
    engine::Routine BootRotation(BootAnimationData data);
    void PlayAfter(float delay, engine::Ref<engine::ParticleSystem> effect);

    bool testAutoAnimation = true;  // kicks over and over
    engine::Ref<engine::Transform> bootParent;
    engine::Ref<BootKickTransformer> bootTransformer;
    ScaleAnimationData spawnAnimation;
    ScaleAnimationData hideAnimation;
    std::vector<BootAnimationData> animationDatas;
    std::vector<engine::Ref<engine::ParticleSystem>> rotationEffects;
    float finaleAfterHideDelay = 0.5f;
    float kickEffectDelay = 0;
    engine::Ref<engine::ParticleSystem> kickEffect;
    std::vector<engine::Ref<engine::ParticleSystem>> childRotationParticles;  // gathered again at creation
    bool _isAnimationPlaying = false;

    ENGINE_FIELDS(BootKickAnimation, testAutoAnimation, bootParent, bootTransformer, spawnAnimation,
                  hideAnimation, animationDatas, rotationEffects, finaleAfterHideDelay, kickEffectDelay,
                  kickEffect, childRotationParticles)
};

}  // namespace legacy
