/*
 * Blows a cone of wind from the finger, which pushes units and hurts them while they are inside.
 * The view's AffectedContainer tells the drag state who enters and leaves; OnEntered starts the
 * push and the damage, and OnExited stops both and stuns. Process moves the cone, pushes those
 * inside and counts the time until the cast is spent. _damageEffects remembers the running damage,
 * so that it can be ended when a unit leaves or the state stops.
 */
#include "Game/Legacy/Spells/Variations/WindSpell.h"

#include "Engine/Scene/Transform.h"
#include "Game/Battlefield/Effects/EffectsContainer.h"
#include "Game/Battlefield/Effects/PeriodDamageEffect.h"
#include "Game/Battlefield/GameUnits/Movement/PushingObject.h"
#include "Game/Casting/AutoTower/Configs/SpellProgressions.h"
#include "Game/Casting/AutoTower/Spells/Detection/VolumeDamageMaker.h"
#include "Game/Casting/AutoTower/Spells/Wind/WindSpellAffectedContainer.h"
#include "Game/Legacy/Spells/Variations/SpellEffects.h"
#include "Game/Legacy/Spells/Views/WindSpellView.h"

namespace legacy {

void DragWindState::Enter() {
    _windSpellView = Spell->View().Cast<WindSpellView>();
    _windSpellView->StartWindEmission();
    const casting::WindSpellAffectedContainer& cone = _windSpellView->AffectedContainer();
    cone.AffectedObjectsEntered().Subscribe(this, &DragWindState::OnEntered);
    cone.AffectedObjectsExited().Subscribe(this, &DragWindState::OnExited);
    // Units already inside get no event, so they are entered by hand. The loop walks a copy, since
    // OnEntered may change who is in the cone.
    for (const Unit& unit : std::vector(cone.AffectedObjects())) {
        OnEntered(unit);
    }
}

void DragWindState::Process(float deltaTime) {
    // Exit keeps _emittedTime, so a lifted finger costs nothing: with a lifeTime of 5, a press of
    // 2 seconds leaves 3 for the next press of the same cast. When the time is spent, this check
    // also keeps the completion from being reported twice.
    if (!_windSpellView || _emittedTime >= Progression->lifeTime) {
        return;
    }
    _windSpellView->GetTransform().SetPosition(Spell->DragLastPosition());
    _emittedTime += deltaTime;
    WindEmissionTick(Spell->DragLastPosition(), *_windSpellView);
    if (_emittedTime >= Progression->lifeTime) {
        Spell->OutOfEnergySpell();
    }
}

void DragWindState::Exit() {
    if (_windSpellView) {
        _windSpellView->PauseWindEmission();
        casting::WindSpellAffectedContainer& cone = _windSpellView->AffectedContainer();
        // Unsubscribed before the units are released by hand, so that clearing the cone cannot
        // release them a second time.
        cone.AffectedObjectsEntered().Unsubscribe(this);
        cone.AffectedObjectsExited().Unsubscribe(this);
        for (const Unit& unit : cone.AffectedObjects()) {
            OnExited(unit);
        }
        cone.Clear();
    }
    // A view that was switched off first has forgotten whom it held.
    for (const auto& [unit, effect] : _damageEffects) {
        // OnExited has already removed the units it released, so these are the ones it did not
        // reach. They are let go without a stun.
        if (unit && !effect->IsEnded()) {
            unit->StopPush();
        }
    }
    EndDamageEffects();
}

void DragWindState::ResetState() {
    _emittedTime = 0;
    EndDamageEffects();
}

void DragWindState::WindEmissionTick(engine::Vec3 windPosition, const WindSpellView& view) const {
    const float strongest = Progression->distancePerSecond;
    for (const Unit& unit : view.AffectedContainer().AffectedObjects()) {
        // Not clamped: the corners of the cone lie beyond its length, and pull.
        const float distance = glm::distance(windPosition, unit->GetTransform().Position());
        // With a distancePerSecond of 6 and a pushZoneDistance of 10, a unit at the finger gets 6,
        // one at 5 gets 3, one at 10 gets 0 and one at 12 gets -1.2.
        unit->PushMe(strongest - strongest * distance / Progression->pushZoneDistance, view.PushDirection());
    }
}

void DragWindState::OnEntered(Unit unit) {
    unit->StartPush();
    AddContinuesDamageEffect(unit);
}

void DragWindState::OnExited(Unit unit) {
    unit->StopPush();
    // The damage is ended before the stun is applied, so a unit outside the cone is no longer hurt
    // by it.
    RemoveContinuesDamageEffect(unit);
    AddStunEffect(unit);
}

void DragWindState::AddContinuesDamageEffect(Unit unit) {
    const std::shared_ptr<battlefield::Effect> held = _damageEffects.ValueOr(unit);
    const auto container = unit->TryGetEffectsContainer();
    // A unit that comes back while its damage still runs does not get a second one; an effect that
    // has ended is replaced.
    if (!container || (held && !held->IsEnded())) {
        return;
    }
    const auto effect = std::make_shared<battlefield::PeriodDamageEffect>(
        casting::EndlessDamageDuration, Spell->CalculateDamage(Progression->damage),
        Progression->damageCooldown, battlefield::DamageType::Air);
    if (container->TryApplyEffect(effect)) {
        // Recorded once accepted, so that a refused effect is never ended later.
        _damageEffects[unit] = effect;
    }
}

void DragWindState::RemoveContinuesDamageEffect(Unit unit) {
    if (const std::shared_ptr<battlefield::Effect> effect = _damageEffects.ValueOr(unit)) {
        // The entry goes before ForceEnd, so whatever the ending sets off finds the unit already
        // forgotten. The local pointer keeps the effect alive meanwhile.
        _damageEffects.Remove(unit);
        effect->ForceEnd();
    }
}

void DragWindState::EndDamageEffects() {
    for (const Unit& unit : _damageEffects.Keys()) {
        RemoveContinuesDamageEffect(unit);
    }
}

void DragWindState::AddStunEffect(Unit unit) {
    if (const auto container = unit->TryGetEffectsContainer()) {
        Stun(*container, ReleaseStunSeconds, battlefield::ModificatorType::Default,
             battlefield::VfxEffectVariant::StunStars);
    }
}

WindSpell::WindSpell(const SpellSetup& setup, engine::Ref<DragDetector> dragDetector,
                     engine::Ref<PointerDetector> pointerDetector)
    : DragSpell(setup, dragDetector, pointerDetector, typeid(DragWindState), typeid(IdleWindState)),
      _windProgression(setup.progression.Cast<casting::WindProgression>()),
      _dragState(std::make_shared<DragWindState>(this, _windProgression)),
      _idleState(std::make_shared<IdleWindState>()) {}

std::shared_ptr<SpellStateMachine> WindSpell::CreateStateMachine() const {
    // Both kinds named in the constructor must be held here, since ChangeState looks states up by
    // their class. Their order does not matter.
    return std::make_shared<SpellStateMachine>(
        std::vector<std::shared_ptr<SpellState>>{_idleState, _dragState}, _setup.host);
}

float WindSpell::EmitMaxTime() const {
    return _windProgression->lifeTime;
}

void WindSpell::InitializeView(engine::Ref<DragSpellView> view) {
    // The cone gets the same pushZoneDistance that WindEmissionTick divides by, which ties its
    // size to the point where the push fades to zero.
    view.Cast<WindSpellView>()->Initialize(_windProgression->pushZoneDistance,
                                           _windProgression->pushZoneWidth);
}

}  // namespace legacy
