/*
 * Passes the start and stop of a visual on to its elements, then hands the visual back to its
 * pool.
 */
#include "Game/Battlefield/Effects/EffectVFXViewInstance.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/Effects/EffectsViewContainer.h"

namespace battlefield {

ENGINE_REGISTER(EffectVFXViewInstance)

void EffectVFXViewInstance::StartView(engine::Ref<EffectsViewContainer> container) {
    // Visuals without this flag keep their present parent.
    if (needSetParent) {
        Owner().SetParent(container->VfxParent());
    }
    for (const engine::Ref<EffectVFXElement>& element : effectVFXElements) {
        element->StartView(container);
    }
}

void EffectVFXViewInstance::StopView(bool wasCleared) {
    for (const engine::Ref<EffectVFXElement>& element : effectVFXElements) {
        wasCleared ? element->ForceClear() : element->StopView();
    }
    // The elements are stopped first, while the visual still hangs where it was shown.
    ReturnToPoolContainer();
    ReturnToPool();
}

engine::Routine EffectVFXViewInstance::StopAfterDelay() {
    co_await engine::Seconds(delay);
    // Stops as cleared, so the elements leave nothing behind when the visual is pooled.
    StopView(true);
}

}  // namespace battlefield
