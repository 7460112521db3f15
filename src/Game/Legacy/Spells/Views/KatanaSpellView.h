/*
 * Declares a drag view that joins the blade's collider, particles, shader and settings. Show has
 * to come before the blade is used, since it empties the collider's record of affected objects.
 * The spell then passes each movement to ChangedPosition and reads contacts through Blade.
 */
#pragma once

#include "Game/Legacy/Spells/Views/DragSpellView.h"

namespace casting {
class KatanaCollider;
class KatanaShaderController;
class KatanaViewConfig;
}  // namespace casting

namespace engine {
class ParticleSystem;
}

namespace legacy {

/// The blade under the finger, which turns its point the way it goes.
class KatanaSpellView final : public DragSpellView {
public:
    void Show() override;
    engine::Routine Hide() override;
    void ChangedPosition(engine::Vec3 from, engine::Vec3 to);
    void ShowCut();

    casting::KatanaCollider& Blade() const { return *katanaCollider; }
    const casting::KatanaViewConfig& Config() const { return *katanaViewConfig; }

private:
    engine::Ref<casting::KatanaCollider> katanaCollider;
    // Only this child is turned, so the view's own transform keeps its rotation.
    engine::Ref<engine::Transform> contentParent;
    engine::Ref<engine::ParticleSystem> mainParticle;
    engine::Ref<casting::KatanaShaderController> shaderController;
    engine::Ref<casting::KatanaViewConfig> katanaViewConfig;

    ENGINE_FIELDS(KatanaSpellView, katanaCollider, contentParent, mainParticle, shaderController,
                  katanaViewConfig)
};

}  // namespace legacy
