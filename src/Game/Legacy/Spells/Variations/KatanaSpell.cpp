/*
 * Steers a blade after the finger and ends the cast once it has travelled its allowance. The drag
 * state does the work: Process moves the view and adds up the distance, while the blade's enter
 * event puts a delayed hit on the unit. KatanaSpell owns both states and reads the spent distance
 * from the drag state, which in turn asks the spell for the energy left.
 */
#include "Game/Legacy/Spells/Variations/KatanaSpell.h"

#include "Engine/Scene/Transform.h"
#include "Game/Battlefield/Effects/DelayedDamageEffect.h"
#include "Game/Battlefield/Effects/EffectsContainer.h"
#include "Game/Battlefield/Effects/IDelayedDamageHitsView.h"
#include "Game/Casting/AutoTower/Configs/SpellProgressions.h"
#include "Game/Casting/AutoTower/Spells/Detection/DetectColliders.h"
#include "Game/Casting/AutoTower/Spells/Katana/KatanaMovableComponent.h"
#include "Game/Legacy/Spells/Views/KatanaSpellView.h"

namespace legacy {

namespace {

constexpr float CutDelaySeconds = 0.1f;

}  // namespace

void DragKatanaState::Enter() {
    _spellView = Spell->View().Cast<KatanaSpellView>();
    _spellView->Blade().componentEntered.Subscribe(this, &DragKatanaState::OnNewEnter);
}

void DragKatanaState::Process(float deltaTime) {
    // Once the allowance is spent the blade stays put, so the completion below is not reported a
    // second time.
    if (Spell->DistanceEnergyLeft() <= 0) {
        return;
    }
    const engine::Vec3 position = MoveView(Spell->DragLastPosition(), deltaTime);
    // What is charged is the blade's real movement, not the finger's: a blade at rest under a
    // still finger costs nothing.
    _distanceSpend += glm::distance(_lastPosition, position);
    _lastPosition = position;
    if (Spell->DistanceEnergyLeft() <= 0) {
        Spell->OutOfEnergySpell();
    }
}

void DragKatanaState::Exit() {
    if (_spellView) {
        _spellView->Blade().componentEntered.Unsubscribe(this);
    }
}

void DragKatanaState::ResetState() {
    _distanceSpend = 0;
    // Starting from the finger's point keeps the gap to where the last cast ended from being
    // charged to the new one.
    _lastPosition = Spell->DragLastPosition();
}

engine::Vec3 DragKatanaState::MoveView(engine::Vec3 target, float deltaTime) const {
    const float farness = engine::InverseLerp(0, _spellView->Config().maxMoveSpeedDistance,
                                              glm::distance(_lastPosition, target));
    // The blade hurries when it lags. With speeds of 4 and 10 and a maxMoveSpeedDistance of 6, a
    // finger 3 away gives 7.
    const float speed = engine::Lerp(Progression->moveSpeed, Progression->maxMoveSpeed, farness);
    engine::Transform& blade = _spellView->GetTransform();
    blade.SetPosition(engine::MoveTowards(blade.Position(), target, speed * deltaTime));
    // _lastPosition still holds the previous frame's point here, because Process updates it after
    // this call.
    _spellView->ChangedPosition(_lastPosition, blade.Position());
    return blade.Position();
}

void DragKatanaState::OnNewEnter(engine::Ref<battlefield::EffectsContainer> container) {
    // Units touched before the cast has begun are not cut.
    if (Spell->IsCastStarted()) {
        AddDelayedDamage(*container);
    }
}

void DragKatanaState::AddDelayedDamage(battlefield::EffectsContainer& container) const {
    const int damage = engine::RoundToInt(Spell->CalculateDamage(Progression->damage));
    // The cut is shown when the container accepts the effect, so a refused hit leaves no mark.
    if (container.TryApplyEffect(std::make_shared<battlefield::DelayedDamageEffect>(
            CutDelaySeconds, damage, battlefield::DamageType::Arcana,
            std::make_shared<battlefield::EmptyView>()))) {
        _spellView->ShowCut();
    }
}

KatanaSpell::KatanaSpell(const SpellSetup& setup, engine::Ref<DragDetector> dragDetector,
                         engine::Ref<PointerDetector> pointerDetector)
    : DragSpell(setup, dragDetector, pointerDetector, typeid(DragKatanaState), typeid(IdleKatanaState)),
      _katanaProgression(setup.progression.Cast<casting::KatanaProgression>()),
      _dragState(std::make_shared<DragKatanaState>(this, _katanaProgression)),
      _idleState(std::make_shared<IdleKatanaState>()) {}

std::shared_ptr<SpellStateMachine> KatanaSpell::CreateStateMachine() const {
    return std::make_shared<SpellStateMachine>(
        std::vector<std::shared_ptr<SpellState>>{_idleState, _dragState}, _setup.host);
}

float KatanaSpell::DistanceEnergy() const {
    // Measured at the base speed: a lifeTime of 4 and a moveSpeed of 5 allow 20 units, which a
    // blade moving at 10 uses up in 2 seconds.
    return _katanaProgression->lifeTime * _katanaProgression->moveSpeed;
}

float KatanaSpell::DistanceEnergyLeft() const {
    // The last step may overshoot the allowance; 20.3 spent out of 20 reads as 0.
    return std::max(DistanceEnergy() - _dragState->DistanceSpend(), 0.f);
}

}  // namespace legacy
