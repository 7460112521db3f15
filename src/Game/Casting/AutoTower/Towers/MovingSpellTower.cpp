/*
 * Launches a spell that is given no target: the provider is asked only whether anyone is in range,
 * and the enemy it finds is not passed on.
 */
#include "Game/Casting/AutoTower/Towers/MovingSpellTower.h"

#include "Game/Casting/AutoTower/Spells/Moving/MovingSpell.h"

namespace casting {

MovingSpellTower::MovingSpellTower(std::shared_ptr<MovingSpell> spell, const SpellTowerParams& params,
                                   std::shared_ptr<ITargetProvider> targetProvider)
    : SpellTowerBase(spell, params, /*wizardAttackAnimation=*/false),
      _spell(spell),
      _targetProvider(std::move(targetProvider)) {}

engine::Routine MovingSpellTower::Cast() {
    if (_targetProvider->GetTargets(1, TowerParams().range).empty()) {
        co_return;
    }
    BeginCast();
    // Must come before the first launch, since the spell's `Cast` takes no range.
    _spell->Setup(TowerParams().range);
    for (int shot = 0; shot < TowerParams().shootsCount; ++shot) {
        Launch(_spell->Cast());
        co_await engine::Seconds(TowerParams().shootsDelay);
    }
}

}  // namespace casting
