/*
 * Shows, turns and hides the blade, leaving the fade to the shader controller and the turning to
 * the shared movement helper.
 */
#include "Game/Legacy/Spells/Views/KatanaSpellView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/Transform.h"
#include "Game/Battlefield/Effects/VfxEffectVariant.h"
#include "Game/Casting/AutoTower/Spells/Detection/DetectColliders.h"
#include "Game/Casting/AutoTower/Spells/Katana/KatanaMovableComponent.h"
#include "Game/Casting/AutoTower/Spells/Katana/KatanaShaderController.h"
#include "Game/Casting/AutoTower/Views/SpellViewSizeController.h"

namespace legacy {

ENGINE_REGISTER(KatanaSpellView)

void KatanaSpellView::Show() {
    // The view is reused, so objects recorded during an earlier showing must not count for this
    // one.
    katanaCollider->AffectedObjects.clear();
    shaderController->Show();
    mainParticle->Clear();
    mainParticle->Play();
}

engine::Routine KatanaSpellView::Hide() {
    // The view's hiding lasts as long as the shader's, which delays its return to the pool until
    // then.
    return shaderController->Hide();
}

void KatanaSpellView::ChangedPosition(engine::Vec3 from, engine::Vec3 to) {
    casting::SpellMovableComponent::Rotate(*contentParent, from, to, Config().rotationThreshold,
                                           Config().rotationSpeed, Config().blockXRotation);
}

void KatanaSpellView::ShowCut() {
    ShowHit(battlefield::VfxEffectVariant::KatanaHit, GetTransform().Position());
}

}  // namespace legacy
