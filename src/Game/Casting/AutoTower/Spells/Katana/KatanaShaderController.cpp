/*
 * Drives one shader value on the blade and its trail: 0 when shown, then rising in a fade that
 * runs as a routine of its own. Show and Hide first stop a fade that is still running, as it would
 * go on overwriting the value every frame.
 */
#include "Game/Casting/AutoTower/Spells/Katana/KatanaShaderController.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Engine/Particles/TrailRenderer.h"

namespace casting {

namespace {

constexpr const char* Disappear = "_Dissappear";

}  // namespace

ENGINE_REGISTER(KatanaShaderController)

void KatanaShaderController::Show() {
    _shaderRoutine.Stop();
    ShadersSetFloat({katanaMain, katanaTrail}, 0, Disappear);
    katanaTrail->Clear();
}

engine::Routine KatanaShaderController::Hide() {
    _shaderRoutine.Stop();
    _shaderRoutine =
        Start(ShaderFloatRoutine(0, hideShaderDuration, 0, 1, {katanaMain, katanaTrail}, Disappear));
    co_await _shaderRoutine;
}

engine::Routine KatanaShaderController::ShaderFloatRoutine(float delay, float duration, float from, float to,
                                                           Renderers renderers, std::string nameID) {
    co_await engine::Seconds(delay);
    // A duration of zero skips the loop, so nothing is divided by it. With a duration of 2, half a
    // second in gives 0.25 of the way.
    for (float timer = 0; timer < duration;) {
        ShadersSetFloat(renderers, engine::Lerp(from, to, timer / duration), nameID);
        timer += engine::Time::Delta();
        co_await engine::NextFrame{};
    }
}

void KatanaShaderController::ShadersSetFloat(const Renderers& renderers, float value,
                                             std::string_view nameID) {
    for (const engine::Ref<engine::Renderer>& renderer : renderers) {
        renderer->SetFloat(nameID, value);
    }
}

}  // namespace casting
