/*
 * Casts a spell at enemies chosen before the first shot. `Cast` gets its list from `FindTargets`,
 * may turn the mage and wait for his attack, then launches one `CastToTarget` routine per target
 * in each shot. The list is not refreshed during the cast, so each launch checks its own target.
 */
#include "Game/Casting/AutoTower/Towers/TargetSpellTower.h"

#include "Engine/Core/Checked.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Casting/AutoTower/PredictedDamage.h"
#include "Game/Casting/Tower/LookAtTargetComponent.h"
#include "Game/Casting/Tower/TowerView.h"

namespace casting {

TargetSpellTower::TargetSpellTower(std::shared_ptr<TargetSpell> spell, const SpellTowerParams& params,
                                   std::shared_ptr<ITargetProvider> targetProvider,
                                   const WizardActions& wizard)
    : SpellTowerBase(spell, params, wizard.attackAnimation),
      _spell(spell),
      _targetProvider(std::move(targetProvider)),
      _wizard(wizard) {}

engine::Routine TargetSpellTower::Cast() {
    const EnemyList targets = FindTargets();
    if (targets.empty()) {
        co_return;
    }
    BeginCast();
    if (_wizard.looksAtTarget) {
        // The list is not empty here, and the mage faces its first enemy even when there are
        // several.
        _wizard.lookAtTargetComponent->StartLookAtTarget(targets.front()->GetTransform());
    }
    if (WizardAttackAnimation()) {
        co_await _wizard.towerView->Attack();
    }
    for (int shot = 0; shot < TowerParams().shootsCount; ++shot) {
        _spell->PlaySound(boot::SpellAudioEvent::Cast);
        // A short list means fewer launches, not repeated ones: with `targetsCount` 3 and two
        // enemies found, each shot casts twice.
        for (const engine::Ref<battlefield::Enemy>& target : targets) {
            Launch(CastToTarget(target));
            co_await Pause(TowerParams().targetShootDelay);
        }
        co_await Pause(TowerParams().shootsDelay);
    }
    if (_wizard.looksAtTarget) {
        _wizard.lookAtTargetComponent->StopLooking();
    }
}

engine::Routine TargetSpellTower::CastToTarget(engine::Ref<battlefield::Enemy> target) {
    // The link is tested first, since an enemy that is gone cannot be asked whether it lives. The
    // new search covers `range` only, and if it finds nobody just this launch is dropped.
    if (!target || !target->IsAlive()) {
        const EnemyList others = _targetProvider->GetTargets(1, TowerParams().range);
        if (others.empty()) {
            co_return;
        }
        target = others.front();
    }
    // Made after the replacement, so that it names the enemy the spell really goes to.
    const PredictedDamage prediction({target}, _spell->GetParams().damage);
    co_await _spell->Cast(target);
}

EnemyList TargetSpellTower::FindTargets() const {
    const SpellTowerParams& params = TowerParams();
    EnemyList targets = _targetProvider->GetTargets(params.targetsCount, params.range);
    // An empty `range` ends the search even if enemies stand within `maxRange`. With three wanted
    // and one in range, the wider search runs.
    if (targets.empty() || engine::Count(targets) >= params.targetsCount) {
        return targets;
    }
    // Bonuses can take `range` beyond `maxRange`, so the second search may find fewer.
    EnemyList farther = _targetProvider->GetTargets(params.targetsCount, params.maxRange);
    // On equal counts the wider search wins.
    return farther.size() < targets.size() ? targets : farther;
}

}  // namespace casting
