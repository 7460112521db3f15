/*
 * Plays a unit's death: the particles start at once, the figure is hidden after its own delay, and
 * the routine ends when the animation time is over. A flag remembers the hiding until the unit is
 * next enabled.
 */
#include "Game/Battlefield/GameUnits/Animation/DeathAnimator.h"

#include "Engine/Assets/Register.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Game/Common/Helpers/CoroutineHelpers.h"

namespace battlefield {

ENGINE_REGISTER(DeathAnimatorProvider)
ENGINE_REGISTER(SimpleDeathAnimator)

engine::Routine SimpleDeathAnimator::DeathAnimationRoutine() {
    common::CoroutineHelpers::StartCoroutineWaitForSeconds(*this, hideTransformDelay,
                                                           [this] { viewParent->SetActive(false); });
    if (deathVFXInstance) {
        deathVFXInstance->Play();
    }
    // Set before the wait, so a unit disabled midway still gets its figure back.
    _wasHide = true;
    co_await engine::Seconds(animationDuration);
}

void SimpleDeathAnimator::WhenEnabled() {
    if (std::exchange(_wasHide, false)) {
        viewParent->SetActive(true);
    }
}

}  // namespace battlefield
