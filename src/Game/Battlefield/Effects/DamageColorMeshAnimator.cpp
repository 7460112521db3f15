/*
 * Flashes a set of renderers through one shared animation whose progress drives them all.
 * Initialization sorts the renderers by whether they have the flash property, and each later
 * progress step writes either that property or the colour. The second component feeds in the
 * renderers of the effects' view container.
 */
#include "Game/Battlefield/Effects/DamageColorMeshAnimator.h"

#include "Engine/Assets/Register.h"
#include "Engine/Render/Renderer.h"
#include "Game/Battlefield/Effects/EffectsViewContainer.h"
#include "Game/Battlefield/GameUnits/HealthViews/AccumulatingChangesAnimation.h"

namespace battlefield {

ENGINE_REGISTER(DamageColorMeshAnimator)
ENGINE_REGISTER(DamageAnimatorInitFromEffectsContainer)

void DamageColorMeshAnimator::Initialize(const std::vector<engine::Ref<engine::Renderer>>& meshes) {
    // The animation doubles as the mark of being initialized, so a second call cannot list a mesh
    // twice or record a colour in mid-flash as the initial one.
    if (_healthAnimation) {
        return;
    }
    for (const engine::Ref<engine::Renderer>& mesh : meshes) {
        if (mesh->HasFloat(DamageT01)) {
            _renderersWithLerpProperty.push_back(mesh);
        } else {
            _initialColor.emplace_back(mesh, mesh->GetColor());
        }
    }
    _healthAnimation = std::make_shared<AccumulatingChangesAnimation>(
        0, this, [this](float progress, float, bool) { UpdateView(progress); }, changeAnimationDuration);
}

// Does nothing before initialization, when there is no animation to start.
void DamageColorMeshAnimator::StartDamageAnimation() {
    if (_healthAnimation) {
        _healthAnimation->NewChange(0);
    }
}

void DamageColorMeshAnimator::FirstUpdate() {
    if (initOnStart) {
        Initialize(renderers);
    }
}

void DamageColorMeshAnimator::WhenDisabled() {
    // A unit that is pooled in mid-flash must not come back white.
    UpdateView(1);
}

void DamageColorMeshAnimator::UpdateView(float progress) {
    for (const auto& [mesh, initialColor] : _initialColor) {
        // The step gets the mesh's present colour as well as the recorded one, which is the only
        // copy of the colour to return to.
        mesh->SetColor(FlashStep(mesh->GetColor(), colorTo, initialColor, progress));
    }
    for (const engine::Ref<engine::Renderer>& mesh : _renderersWithLerpProperty) {
        // Up and back in one run: progress 0 gives 0, 0.5 gives 1, and 1 gives 0 again.
        mesh->SetFloat(DamageT01, engine::PingPong(2 * progress, 1));
    }
}

void DamageAnimatorInitFromEffectsContainer::WhenCreated() {
    damageColorMeshAnimator->Initialize(effectsViewContainer->Meshes());
}

}  // namespace battlefield
