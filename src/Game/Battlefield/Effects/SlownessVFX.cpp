/*
 * Adds overlays to the meshes of a unit, fades their value in, and on stopping fades it back
 * before letting them go. One fade runs at a time, since the old routines are stopped before a new
 * one starts.
 */
#include "Game/Battlefield/Effects/SlownessVFX.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Renderer.h"
#include "Game/Battlefield/Effects/EffectsViewContainer.h"

namespace battlefield {

ENGINE_REGISTER(SlownessVFX)

void SlownessVFX::StartView(engine::Ref<EffectsViewContainer> container) {
    // Drops the overlays of an earlier start, which would otherwise pile up.
    ForceClear();
    for (const engine::Ref<engine::Renderer>& mesh : container->Meshes()) {
        for (const engine::FloatParameter& material : materialsToAddOnMesh) {
            _addedInstances.push_back(mesh->AddOverlay(material));
        }
    }
    Start(Fade(fromValue, toValue));
}

void SlownessVFX::StopView() {
    // An inactive owner gets no fade; its overlays go at once.
    if (!Owner().IsActive()) {
        ForceClear();
        return;
    }
    StopAllRoutines();
    Start(FadeAway());
}

void SlownessVFX::ForceClear() {
    StopAllRoutines();
    _addedInstances.clear();
}

engine::Routine SlownessVFX::Fade(float from, float to) {
    co_await engine::Seconds(startDelay);
    for (float time = 0; time < changeDuration; time += engine::Time::Delta()) {
        for (const auto& overlay : _addedInstances) {
            if (overlay->name == Power) {
                // With the defaults, 1 to 0.5 over 0.2 seconds, the value is 0.75 after 0.1
                // seconds.
                overlay->value = engine::Lerp(from, to, time / changeDuration);
            }
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine SlownessVFX::FadeAway() {
    co_await Fade(toValue, fromValue);
    _addedInstances.clear();
}

}  // namespace battlefield
