/*
 * Two endless loops that show an effect over and over. The roots are raised, held for their twist
 * plus `waitHideDuration`, then sunk, and they sink while `loopDelay` runs.
 */
#include "Game/Legacy/Spells/Views/EffectDemos.h"

#include "Engine/Assets/Register.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Game/Legacy/Spells/Views/TentacleRootsView.h"

namespace legacy {

ENGINE_REGISTER(TentacleRootsDemo)
ENGINE_REGISTER(VFXLoopPlay)

engine::Routine TentacleRootsDemo::Loop() {
    while (tentacleRootsView) {
        tentacleRootsView->StartRootsSpawnAnimation();
        co_await engine::Seconds(tentacleRootsView->RotationDuration() + waitHideDuration);
        // The roots may have been destroyed during the wait, so they are checked again.
        if (tentacleRootsView) {
            tentacleRootsView->HideRootsSpawnAnimation();
        }
        co_await engine::Seconds(loopDelay);
    }
}

engine::Routine VFXLoopPlay::Loop() {
    for (;;) {
        psToLoop->Play();
        co_await engine::Seconds(loopDelay);
    }
}

}  // namespace legacy
