/*
 * Turns a drag into a thrown ball that damages enemies where it explodes. The drag callbacks
 * collect the finger's points in _dragPositions and move the view along with them; the end of the
 * drag either cancels or passes a direction to Launch. From then on the view flies alone, and its
 * ExplodeAction brings control back for the damage.
 */
#include "Game/Legacy/Spells/Variations/Fireball.h"

#include <utility>

#include "Engine/Scene/Transform.h"
#include "Game/Battlefield/GameUnits/EnemiesHelper.h"
#include "Game/Casting/AutoTower/Configs/SpellProgressions.h"
#include "Game/Legacy/Spells/Views/FireballView.h"

namespace legacy {

namespace {

constexpr float MaxFlightSeconds = 10;

}  // namespace

Fireball::Fireball(const SpellSetup& setup, engine::Ref<DragDetector> dragDetector,
                   std::shared_ptr<battlefield::IDamageProvider> damageProvider)
    : BaseSpell(setup), _dragDetector(dragDetector), _damageProvider(std::move(damageProvider)) {
    _dragDetector->AddListener(this);
}

void Fireball::OnBeginDrag(const ui::PointerEvent& event) {
    // Positions of an earlier drag must go before the press point is added, since front() is later
    // taken as the start of this drag.
    if (IsActive()) {
        HideView();
        Cast(_dragPositions.emplace_back(event.pressWorldPoint + engine::Up));
    }
}

void Fireball::OnDrag(const ui::PointerEvent& event) {
    // Without a view the drag began while the spell was inactive, or its ball has been put out, so
    // the rest of it is ignored.
    if (IsActive() && _view) {
        _view->GetTransform().SetPosition(_dragPositions.emplace_back(event.worldPoint + engine::Up));
    }
}

void Fireball::OnEndDrag(const ui::PointerEvent&) {
    if (!IsActive() || !_view) {
        return;
    }
    const engine::Vec3 last = _dragPositions.back();
    if (glm::length(engine::Flat(last - _dragPositions.front())) < Threshold) {
        HideView();
        return;
    }
    // With 12 points the direction runs from index 7 to index 11; with 3 points it runs from index
    // 0, the whole drag. Both ends were raised by the same engine::Up, so that offset cancels out.
    const engine::Vec3 tailStart =
        _dragPositions[std::max(engine::Count(_dragPositions) - DragPositionMemorySize, 0)];
    Launch(engine::Normalized(last - tailStart));
}

void Fireball::Clear() {
    SetActivate(false);
    if (_dragDetector) {
        _dragDetector->RemoveListener(this);
    }
    HideView();
}

void Fireball::Cast(engine::Vec3 fromPosition) {
    _view = TakeView(fromPosition).Cast<FireballView>();
    if (_view) {
        _view->StartSpellAnimation();
    }
}

void Fireball::Launch(engine::Vec3 direction) {
    const float flySpeed = _setup.progression.Cast<casting::FireBallProgression>()->flySpeed;
    FireCastBegin();
    // Giving up _view here keeps a later HideView, from a new drag or a deselect, from putting out
    // the ball in flight.
    const engine::Ref<FireballView> view = std::exchange(_view, nullptr);
    view->ExplodeAction.Subscribe(this, &Fireball::OnExplodeAction);
    _setup.host->Start(view->StartFlyAnimation(direction, flySpeed, MaxFlightSeconds));
    FireCastComplete();
}

void Fireball::OnExplodeAction(FireballView& view) {
    view.ExplodeAction.Unsubscribe(this);
    // Damage is worked out at the explosion, not at the throw.
    const auto row = _setup.progression.Cast<casting::FireBallProgression>();
    battlefield::EnemiesHelper::DamageEnemies(
        *_damageProvider, view.GetTransform().Position(), row->damageRadius,
        engine::RoundToInt(CalculateDamage(row->damage)), battlefield::DamageType::Fire);
}

void Fireball::HideView() {
    _dragPositions.clear();
    if (const engine::Ref<FireballView> view = std::exchange(_view, nullptr)) {
        view->HideView();
    }
}

}  // namespace legacy
