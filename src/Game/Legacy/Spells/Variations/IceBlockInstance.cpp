/*
 * Runs one ice block from its fall to its melting. Cast listens to the view's zone, waits for the
 * impact, hurts and stuns what is near, and then lets the zone work for lifeDuration. Units in the
 * zone are held in _effects, and whenever one of their effects ends by itself Renew starts it
 * again. Untrack stops this renewal on leaving, on a cleared container or at the end of the cast.
 */
#include "Game/Legacy/Spells/Variations/IceBlockInstance.h"

#include "Engine/Scene/Transform.h"
#include "Game/Battlefield/Effects/EffectsContainer.h"
#include "Game/Battlefield/Effects/PeriodDamageEffect.h"
#include "Game/Battlefield/Effects/SlownessEffect.h"
#include "Game/Battlefield/GameUnits/EnemiesHelper.h"
#include "Game/Casting/AutoTower/Configs/SpellProgressions.h"
#include "Game/Casting/AutoTower/Spells/Detection/DetectColliders.h"
#include "Game/Legacy/Spells/Variations/SpellEffects.h"
#include "Game/Legacy/Spells/Views/IceBlockView.h"

namespace legacy {

namespace {

constexpr auto Ice = battlefield::DamageType::Ice;
constexpr auto Frozen = battlefield::ModificatorType::AffectAnimationSpeed;

}  // namespace

void IceBlockEffects::RecreateAndApplyAllIfNeed(const casting::IceBlockProgression& row,
                                                battlefield::EffectsContainer& container) {
    // Slowness and damage are checked apart, so the end of one does not restart the other while
    // that still runs.
    if (!_slownessEffect || _slownessEffect->IsEnded()) {
        _slownessEffect =
            std::make_shared<battlefield::SlownessEffect>(row.slowPercent01, row.effectsDuration, Frozen);
        ApplyWithVisual(container, _slownessEffect, _iceBlockView->slowedVisual);
    }
    if (!_periodDamageEffect || _periodDamageEffect->IsEnded()) {
        _periodDamageEffect = std::make_shared<battlefield::PeriodDamageEffect>(row.effectsDuration, _damage,
                                                                                row.damageCooldown, Ice);
        container.TryApplyEffect(_periodDamageEffect);
    }
}

engine::Routine IceBlockInstance::Cast(engine::Vec3 position, int fallDamage, float effectDamage) {
    _effectDamage = effectDamage;
    const auto zone = _view->effectsContainerDetectCollider();
    // Subscribed before the fall, so an entry reported before the impact already brings the cold,
    // though not the stun.
    zone->componentEntered.Subscribe(this, &IceBlockInstance::OnEffectsContainerEnter);
    zone->componentExited.Subscribe(this, &IceBlockInstance::Untrack);
    _view->StartSpellAnimation(position, _iceBlockProgression->fallDamageRadius);
    co_await engine::Seconds(_view->StoneFallDuration());
    HitAndStun(fallDamage);
    co_await engine::Seconds(_iceBlockProgression->lifeDuration);

    // The zone is silenced before the view is hidden, so hiding it can start no new tracking.
    zone->componentEntered.Unsubscribe(this);
    zone->componentExited.Unsubscribe(this);
    _view->Hide();
    for (const Container& container : _effects.Keys()) {
        // Effects already applied are not ended here. With an effectsDuration of 2 and a
        // lifeDuration of 5, a unit that enters at the impact is slowed at 0, 2 and 4, and the
        // last slowness outlives the zone by about a second.
        Untrack(container);
    }
    CastCompleted.Raise(*this);
}

void IceBlockInstance::HitAndStun(int fallDamage) {
    const casting::IceBlockProgression& row = *_iceBlockProgression;
    for (const auto& enemy : battlefield::EnemiesHelper::DamageEnemies(
             *_damageProvider, _view->GetTransform().Position(), row.fallDamageRadius, fallDamage, Ice)) {
        Stun(*enemy->Owner().Get<battlefield::EffectsContainer>(), row.stunDuration, Frozen,
             _view->stunnedVisual);
    }
}

void IceBlockInstance::OnEffectsContainerEnter(Container container) {
    // A container that is already tracked keeps its entry and its single pair of subscriptions; it
    // still goes on to Renew.
    if (_effects.TryAdd(container, std::make_shared<IceBlockEffects>(_view, _effectDamage))) {
        container->effectSelfEnded.Subscribe(this, &IceBlockInstance::OnEffectEnded);
        container->cleared.Subscribe(this, &IceBlockInstance::Untrack);
    }
    Renew(container);
}

void IceBlockInstance::Renew(Container container) {
    // Held here, since a first hit that kills removes the entry.
    if (const std::shared_ptr<IceBlockEffects> effects = _effects.ValueOr(container)) {
        effects->RecreateAndApplyAllIfNeed(*_iceBlockProgression, *container);
    }
}

void IceBlockInstance::Untrack(Container container) {
    // Remove fails for a container that is not tracked, so a repeated call does nothing. A
    // container that is gone loses its entry but has nothing left to unsubscribe from.
    if (_effects.Remove(container) && container) {
        container->effectSelfEnded.Unsubscribe(this);
        container->cleared.Unsubscribe(this);
    }
}

}  // namespace legacy
