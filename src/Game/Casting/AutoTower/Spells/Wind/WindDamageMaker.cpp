/*
 * Turns the cone's enter and exit events into a held push and a periodic Air damage effect on the
 * unit. Launch stores the numbers first, because AddEffect reads them, then takes in the units
 * already inside; Stop undoes both the pushes and the effects.
 */
#include "Game/Casting/AutoTower/Spells/Wind/WindDamageMaker.h"

#include "Engine/Assets/Register.h"
#include "Game/Casting/AutoTower/Spells/Detection/VolumeDamageMaker.h"
#include "Game/Casting/AutoTower/Spells/Wind/WindSpellAffectedContainer.h"
#include "Game/Casting/AutoTower/Spells/Wind/WindSpellView.h"

namespace casting {

ENGINE_REGISTER(WindDamageMaker)

void WindDamageMaker::Launch(float damage, float damageCooldown) {
    _damage = damage;
    _damageCooldown = damageCooldown;
    affectedContainer->AffectedObjectsEntered().Subscribe(this, &WindDamageMaker::OnEntered);
    affectedContainer->AffectedObjectsExited().Subscribe(this, &WindDamageMaker::OnExited);
    // Units already inside raise no new event, so they are entered by hand. The loop runs on a
    // copy, since a unit that gets disabled meanwhile drops out of the live set.
    for (const Unit& unit : std::vector(affectedContainer->AffectedObjects())) {
        OnEntered(unit);
    }
}

void WindDamageMaker::Stop() {
    affectedContainer->AffectedObjectsEntered().Unsubscribe(this);
    affectedContainer->AffectedObjectsExited().Unsubscribe(this);
    for (const Unit& unit : affectedContainer->AffectedObjects()) {
        unit->StopPush();
    }
    affectedContainer->Clear();
    // A disabled unit leaves the set without an exit event, so effects are ended by their own map
    // and not by the set.
    for (const Unit& unit : _damageEffects.Keys()) {
        RemoveEffect(unit);
    }
}

void WindDamageMaker::OnEntered(Unit unit) {
    unit->StartPush();
    AddEffect(unit);
}

void WindDamageMaker::OnExited(Unit unit) {
    unit->StopPush();
    RemoveEffect(unit);
}

void WindDamageMaker::AddEffect(Unit unit) {
    const engine::Ref<battlefield::EffectsContainer> container = unit->TryGetEffectsContainer();
    const auto running = _damageEffects.ValueOr(unit);
    // A unit that comes in again while its effect still runs keeps that one, so damage does not
    // stack; an ended effect is replaced.
    if (!container || (running && !running->IsEnded())) {
        return;
    }
    const auto effect = std::make_shared<battlefield::PeriodDamageEffect>(
        EndlessDamageDuration, _damage, _damageCooldown, battlefield::DamageType::Air);
    if (container->TryApplyEffect(effect)) {
        // Subscribing after the effect is applied keeps the hit on entry from reaching the view.
        effect->HitAction.Subscribe(windSpellView.Get(), &SpellView::OnEffectHit);
        _damageEffects[unit] = effect;
    }
}

void WindDamageMaker::RemoveEffect(Unit unit) {
    if (const auto effect = _damageEffects.ValueOr(unit)) {
        effect->ForceEnd();
        effect->HitAction.Unsubscribe(windSpellView.Get());
        _damageEffects.Remove(unit);
    }
}

}  // namespace casting
