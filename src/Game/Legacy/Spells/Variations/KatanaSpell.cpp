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
    _spellView = _spell->View().Cast<KatanaSpellView>();
    _spellView->Blade().componentEntered.Subscribe(this, &DragKatanaState::OnNewEnter);
}

void DragKatanaState::Process(float deltaTime) {
    if (_spell->DistanceEnergyLeft() <= 0) {
        return;
    }
    const engine::Vec3 position = MoveView(_spell->DragLastPosition(), deltaTime);
    _distanceSpend += glm::distance(_lastPosition, position);
    _lastPosition = position;
    if (_spell->DistanceEnergyLeft() <= 0) {
        _spell->OutOfEnergySpell();
    }
}

void DragKatanaState::Exit() {
    if (_spellView) {
        _spellView->Blade().componentEntered.Unsubscribe(this);
    }
}

void DragKatanaState::ResetState() {
    _distanceSpend = 0;
    _lastPosition = _spell->DragLastPosition();
}

engine::Vec3 DragKatanaState::MoveView(engine::Vec3 target, float deltaTime) const {
    const float farness = engine::InverseLerp(0, _spellView->Config().maxMoveSpeedDistance,
                                              glm::distance(_lastPosition, target));
    const float speed = engine::Lerp(_progression->moveSpeed, _progression->maxMoveSpeed, farness);
    engine::Transform& blade = _spellView->GetTransform();
    blade.SetPosition(engine::MoveTowards(blade.Position(), target, speed * deltaTime));
    _spellView->ChangedPosition(_lastPosition, blade.Position());
    return blade.Position();
}

void DragKatanaState::OnNewEnter(engine::Ref<battlefield::EffectsContainer> container) {
    if (_spell->IsCastStarted()) {
        AddDelayedDamage(*container);
    }
}

void DragKatanaState::AddDelayedDamage(battlefield::EffectsContainer& container) const {
    const int damage = engine::RoundToInt(_spell->CalculateDamage(_progression->damage));
    if (container.TryApplyEffect(std::make_shared<battlefield::DelayedDamageEffect>(
            CutDelaySeconds, damage, battlefield::DamageType::Arcana,
            std::make_shared<battlefield::EmptyView>()))) {
        _spellView->ShowCut();
    }
}

KatanaSpell::KatanaSpell(const SpellSetup& setup, engine::Ref<DragDetector> dragDetector,
                         engine::Ref<PointerDetector> pointerDetector)
    : DragSpell(setup, dragDetector, pointerDetector),
      _katanaProgression(setup.progression.Cast<casting::KatanaProgression>()),
      _dragState(std::make_shared<DragKatanaState>(this, _katanaProgression)) {}

float KatanaSpell::DistanceEnergy() const {
    return _katanaProgression->lifeTime * _katanaProgression->moveSpeed;
}

float KatanaSpell::DistanceEnergyLeft() const {
    return std::max(DistanceEnergy() - _dragState->DistanceSpend(), 0.f);
}

}  // namespace legacy
