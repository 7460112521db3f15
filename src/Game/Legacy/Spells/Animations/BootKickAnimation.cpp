/*
 * Plays the kick as a chain of routines: the boot scales in, makes its swings in list order,
 * scales out and then pauses. IsAnimationPlaying stays true through that last pause. Particle
 * effects start from delayed callbacks beside the chain, so they never hold it up.
 */
#include "Game/Legacy/Spells/Animations/BootKickAnimation.h"

#include <algorithm>
#include <iterator>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/Transform.h"
#include "Game/Common/Helpers/CoroutineHelpers.h"
#include "Game/Legacy/Spells/Animations/BootKickTransformer.h"

namespace legacy {

ENGINE_REGISTER(BootKickAnimation, &BootKickAnimation::StartAnimation,
                &BootKickAnimation::CacheChildrenRotationParticles)

void BootKickAnimation::CacheChildrenRotationParticles() {
    // Gathering runs at creation and can be called again, so the old list is dropped to avoid
    // duplicates.
    childRotationParticles.clear();
    for (const engine::Ref<engine::ParticleSystem>& effect : rotationEffects) {
        std::ranges::copy(effect->Owner().GetAllInChildren<engine::ParticleSystem>(engine::Search::All),
                          std::back_inserter(childRotationParticles));
    }
}

void BootKickAnimation::FirstUpdate() {
    if (testAutoAnimation) {
        Start(TestLoop());
    }
}

engine::Routine BootKickAnimation::TestLoop() {
    for (;;) {
        co_await FullAnimationRoutine();
    }
}

engine::Routine BootKickAnimation::FullAnimationRoutine() {
    _isAnimationPlaying = true;
    // The delay counts from the start of the whole animation, not from a swing. With 0.3 seconds
    // of spawning and 0.5 of wind-up, the kick begins near 0.8.
    PlayAfter(kickEffectDelay, kickEffect);
    co_await ScaleAnimation(spawnAnimation);
    for (const BootAnimationData& swing : animationDatas) {
        co_await BootRotation(swing);
    }
    co_await ScaleAnimation(hideAnimation);
    co_await engine::Seconds(finaleAfterHideDelay);
    _isAnimationPlaying = false;
}

engine::Routine BootKickAnimation::ScaleAnimation(ScaleAnimationData data) {
    PlayAfter(data.startEffectDelay, data.startEffectPlay);
    // Time advances before the curve is read, so the last pass reaches the end: a duration of 0.1
    // with frames of 0.04 reads the curve at 0.4, 0.8 and 1.2. A duration of 0 skips the loop, so
    // nothing is divided by zero and the scale is not set.
    for (float elapsed = 0; elapsed < data.duration;) {
        elapsed += engine::Time::Delta();
        const float blend = data.curve.Evaluate(elapsed / data.duration);
        data.scaleTransform->SetLocalScale(engine::LerpUnclamped(data.fromScale, data.toScale, blend));
        co_await engine::NextFrame{};
    }
    PlayAfter(data.endEffectDelay, data.endEffectPlay);
}

engine::Routine BootKickAnimation::BootRotation(BootAnimationData data) {
    for (const engine::Ref<engine::ParticleSystem>& effect : rotationEffects) {
        for (const engine::Ref<engine::ParticleSystem>& particles : childRotationParticles) {
            particles->SetEmissionEnabled(data.needForceParticles);
        }
        effect->Owner().SetActive(true);
        if (data.needForceParticles) {
            effect->Play();
        }
    }
    const engine::Quat from = engine::FromEuler(data.fromAngle);
    const engine::Quat to = engine::FromEuler(data.toAngle);
    // A quaternion and its negative are the same rotation, so flipping the sign makes the blend
    // take the shorter way. A swing from 0 to 270 degrees about one axis therefore turns 90
    // degrees backwards.
    const engine::Quat nearerTo = glm::dot(from, to) < 0 ? -to : to;
    for (float elapsed = 0; elapsed < data.bootRotationDuration;) {
        elapsed += engine::Time::Delta();
        const float blend = data.kickAnimationCurve.Evaluate(elapsed / data.bootRotationDuration);
        // Blending shortens the quaternion, to about 0.92 halfway through a 90-degree swing, so it
        // is normalized before use.
        bootParent->SetLocalRotation(glm::normalize(engine::Lerp(from, nearerTo, blend)));
        co_await engine::NextFrame{};
    }
}

void BootKickAnimation::PlayAfter(float delay, engine::Ref<engine::ParticleSystem> effect) {
    if (effect) {
        // The effect is captured by value because the callback runs after this call has returned.
        common::CoroutineHelpers::StartCoroutineWaitForSeconds(*this, delay, [effect] { effect->Play(); });
    }
}

}  // namespace legacy
