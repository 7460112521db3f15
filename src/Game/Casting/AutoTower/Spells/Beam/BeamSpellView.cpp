/*
 * Drives the look and the damage of one beam. Setup stores the values that Launch hands to the
 * damage maker, so it has to run first. The warm-up shows the sphere with the ray off, Launch
 * turns on ray, damage and hit effects, and Stop takes these back and hides the sphere.
 */
#include "Game/Casting/AutoTower/Spells/Beam/BeamSpellView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Game/Battlefield/Effects/VfxEffectVariant.h"
#include "Game/Casting/AutoTower/Spells/Beam/BeamDamageMaker.h"
#include "Game/Casting/AutoTower/Views/TweenScale.h"
#include "Game/Common/Animations/ShowHideScaleAnimator.h"

namespace casting {

ENGINE_REGISTER(BeamSpellView)

void BeamSpellView::Setup(float damage, float damageDelay, float duration,
                          std::shared_ptr<battlefield::IDamageProvider> damageProvider) {
    _damage = damage;
    _damageDelay = damageDelay;
    _damageProvider = std::move(damageProvider);
    sphereScaleDownAnimation->SetDuration(duration);
    sphereScaleAnimation->GetTransform().SetLocalScale(0);  // until the warm-up grows it
}

void BeamSpellView::LaunchWarmUpAnimation() {
    Start(sphereScaleAnimation->ShowRoutine());
    beam->SetActive(false);
    sphereParticle->Play();
    sphereSparksParticle->Stop();
}

void BeamSpellView::Launch() {
    // A throw skips the steps after it, so a failed launch may leave the subscription or the ray
    // behind; the Stop below takes back whatever was reached.
    const bool isLaunched = engine::Guarded([this] {
        hitEvent.Subscribe(this, &BeamSpellView::OnSpellHit);
        beamDamageMaker->Launch(_damage, _damageDelay, _damageProvider);
        beam->SetActive(true);
        sphereSparksParticle->Play();
        mainParticle->Play();
        sphereScaleDownAnimation->PlayAnimation();
    });
    if (!isLaunched) {
        Stop();
    }
}

void BeamSpellView::Stop() {
    engine::Guarded([this] {
        beam->SetActive(false);
        hitEvent.Unsubscribe(this);
        sphereSparksParticle->Stop();
        mainParticle->Stop();
        beamDamageMaker->Stop();
        Start(sphereScaleAnimation->HideRoutine());
    });
}

void BeamSpellView::OnSpellHit(SpellView& /*view*/, const HitInfo& hitInfo) {
    // Reads the position now, as the transform may move on, and shifts the effect by ChestOffset.
    ShowHit(battlefield::VfxEffectVariant::BeamHit, hitInfo.HitPosition->Position() + ChestOffset);
}

}  // namespace casting
