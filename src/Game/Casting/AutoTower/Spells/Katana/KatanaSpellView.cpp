/*
 * Turns the contacts of the blade's collider into damage and reports the hits. Setup has to come
 * before Show, because contacts read the damage and moves read the speed. Between Show and Hide a
 * newly entered container gets an effect whose damage depends on the distance to the tower; when
 * that effect hits, the hit is shown and passed on. The flight itself is left to the movable
 * component.
 */
#include "Game/Casting/AutoTower/Spells/Katana/KatanaSpellView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Game/Battlefield/Damage/DistanceDamageConfig.h"
#include "Game/Battlefield/Effects/DamageEffect.h"
#include "Game/Battlefield/Effects/VfxEffectVariant.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Casting/AutoTower/Spells/Detection/DetectColliders.h"
#include "Game/Casting/AutoTower/Spells/Katana/KatanaMovableComponent.h"
#include "Game/Casting/AutoTower/Spells/Katana/KatanaShaderController.h"
#include "Game/Casting/Tower/TowerView.h"

namespace casting {

ENGINE_REGISTER(KatanaSpellView)

void KatanaSpellView::Setup(int damage, float speed) {
    _damage = damage;
    _speed = speed;
}

engine::Routine KatanaSpellView::Show() {
    // The view is reused from a pool, so contacts left from an earlier flight are dropped before
    // new ones are listened to.
    katanaCollider->AffectedObjects.clear();
    katanaCollider->componentEntered.Subscribe(this, &KatanaSpellView::OnNewEnter);
    shaderController->Show();
    mainParticle->Clear();
    mainParticle->Play();
    co_return;
}

engine::Routine KatanaSpellView::Hide() {
    // Unsubscribed before the fade, so that a blade which is fading out starts no new damage.
    katanaCollider->componentEntered.Unsubscribe(this);
    katanaCollider->AffectedObjects.clear();
    co_await shaderController->Hide();
}

engine::Routine KatanaSpellView::MoveToTarget(engine::Ref<ITarget> target, float lifeTimeLeft) {
    return movableComponent->MoveToTarget(target, _speed, lifeTimeLeft);
}

engine::Routine KatanaSpellView::MoveToPosition(engine::Vec3 position, float lifeTimeLeft) {
    return movableComponent->MoveToPosition(position, _speed, lifeTimeLeft);
}

void KatanaSpellView::ApplyDamageEffect(battlefield::EffectsContainer& container) {
    const engine::Ref<TowerView> tower = boot::CoreGameContext::Instance()->LevelViewLinks()->TowerView();
    // Only depth counts: a blade 3 to the side and 12 ahead of the tower is at distance 12.
    const float distance = std::abs(tower->GetTransform().Position().z - GetTransform().Position().z);
    const float damage = battlefield::DistanceDamageCalculator::CalculateDamage(
        distance, static_cast<float>(_damage), *damageConfig);
    // Rounded up, so a computed 7.2 deals 8.
    const auto effect = std::make_shared<battlefield::InstantDamageEffect>(std::ceil(damage),
                                                                           battlefield::DamageType::Arcana);
    // Subscribed before the effect is applied, so that a hit raised during that call is not
    // missed.
    effect->HitAction.Subscribe(this, &KatanaSpellView::OnInstantDamageEffectHit);
    container.TryApplyEffect(effect);
}

void KatanaSpellView::OnInstantDamageEffectHit(engine::Ref<battlefield::DamageEffect> effect, int damage,
                                               battlefield::DamageType damageType,
                                               const std::vector<ModuleType>& denied) {
    if (ShowHit(battlefield::VfxEffectVariant::KatanaHit, GetTransform().Position() + ChestOffset)) {
        OnEffectHit(effect, damage, damageType, denied);
    }
}

}  // namespace casting
