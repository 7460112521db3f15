/*
 * Fires a spell along directions instead of at chosen enemies. `Cast` checks that something is in
 * range, restarts the cooldown, then asks the provider for one ray after another. Each ray is
 * launched as a routine of its own, so flights can overlap while `Cast` only keeps the rhythm.
 */
#include "Game/Casting/AutoTower/Towers/DirectionSpellTower.h"

#include "Game/Casting/AutoTower/PredictedDamage.h"
#include "Game/Casting/Tower/TowerView.h"

namespace casting {

DirectionSpellTower::DirectionSpellTower(std::shared_ptr<DirectionSpell> spell,
                                         const SpellTowerParams& params,
                                         std::shared_ptr<IDirectionTargetProvider> targetProvider,
                                         engine::Ref<TowerView> towerView, bool wizardAttackAnimation)
    : SpellTowerBase(spell, params, wizardAttackAnimation),
      _spell(spell),
      _targetProvider(std::move(targetProvider)),
      _towerView(towerView) {}

engine::Routine DirectionSpellTower::Cast() {
    if (_targetProvider->TargetsInRange(_spell->GetStartPosition(), TowerParams().range) <= 0) {
        co_return;
    }
    BeginCast();
    if (WizardAttackAnimation()) {
        co_await _towerView->Attack();
    }
    for (int shot = 0; shot < TowerParams().shootsCount; ++shot) {
        // Starts empty for each shot. Within a shot, the enemies of the last ray go into the next
        // search.
        DirectionTargetProviderResult ray;
        for (int i = 0; i < TowerParams().targetsCount; ++i) {
            ray = _targetProvider->GetDirectionToAttack(_spell->GetStartPosition(), TowerParams().range,
                                                        ray.Enemies);
            Launch(CastToDirection(ray));
            co_await Pause(TowerParams().targetShootDelay);
        }
        co_await Pause(TowerParams().shootsDelay);
    }
}

// Taken by value, because this routine can outlive the loop turn that launched it and `Cast`
// overwrites `ray`.
engine::Routine DirectionSpellTower::CastToDirection(DirectionTargetProviderResult targetProviderResult) {
    // Lives until the awaited spell has ended.
    const PredictedDamage prediction(targetProviderResult.Enemies, _spell->GetParams().damage);
    co_await _spell->Cast(targetProviderResult.Direction);
}

}  // namespace casting
