#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace battlefield {

class Effect;

/// Where the visuals of a unit's effects go: an anchor to hang on, and the figure to paint over.
class EffectsViewContainer final : public engine::Component {
public:
    void OnEffectBegin(const Effect& effect);
    void OnEffectEnd(const Effect& effect, bool wasCleared);

    /// At the unit's feet. The visuals are made for a figure 1.4 tall, so its scale fits them to the unit.
    engine::Ref<engine::SceneObject> VfxParent() const { return vfxParent; }
    const std::vector<engine::Ref<engine::Renderer>>& Meshes() const { return meshes; }
    const std::vector<engine::Ref<engine::Animator>>& Animators() const { return animators; }

private:
    engine::Ref<engine::SceneObject> vfxParent;
    std::vector<engine::Ref<engine::Renderer>> meshes;
    std::vector<engine::Ref<engine::Animator>> animators;

    ENGINE_FIELDS(EffectsViewContainer, vfxParent, meshes, animators)
};

}  // namespace battlefield
