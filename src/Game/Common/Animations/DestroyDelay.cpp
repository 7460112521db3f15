/*
 * Starts a delayed destruction at the configured moment, and frees particles from their parent, in
 * place, before optionally starting one.
 */
#include "Game/Common/Animations/DestroyDelay.h"

#include "Engine/Assets/Register.h"

namespace common {

ENGINE_REGISTER(DestroyDelay, &DestroyDelay::Call)
ENGINE_REGISTER(DetachParticles, &DetachParticles::Detach)

void DestroyDelay::CallAt(DestroyDelayType moment) {
    // ByHandCall matches neither hook, which leaves the start to an outside Call.
    if (delayStart == moment) {
        Call();
    }
}

void DetachParticles::Detach() {
    particleSystemToDetach->SetParent({}, engine::Keep::World);
    if (needDestroyDelay) {
        destroyDelay->Call();
    }
}

}  // namespace common
