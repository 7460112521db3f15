/*
 * Holds the two renderers of a katana view and the handle of the one fade that may run on them;
 * the view calls Show when a flight begins and waits for Hide at its end.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace engine {
class Renderer;
class TrailRenderer;
}  // namespace engine

namespace casting {

/// Shows the blade and its trail at once, and fades them away.
class KatanaShaderController final : public engine::Component {
public:
    void Show();
    engine::Routine Hide();

private:
    using Renderers = std::vector<engine::Ref<engine::Renderer>>;

    // Takes the list and the name by value, as the routine outlives the call that starts it.
    engine::Routine ShaderFloatRoutine(float delay, float duration, float from, float to, Renderers renderers,
                                       std::string nameID);
    static void ShadersSetFloat(const Renderers& renderers, float value, std::string_view nameID);

    engine::Ref<engine::Renderer> katanaMain;
    engine::Ref<engine::TrailRenderer> katanaTrail;
    float hideShaderDuration = 0;
    engine::RoutineHandle _shaderRoutine;

    ENGINE_FIELDS(KatanaShaderController, katanaMain, katanaTrail, hideShaderDuration)
};

}  // namespace casting
