/*
 * Hands the percentages of the damage bonuses to the state of the match: the DamageHolder for
 * elements and health thresholds, the GameState for bosses. Nothing changes until Apply runs.
 */
#include "Game/Bonuses/Kinds/DamageBonuses.h"

#include "Game/Battlefield/Damage/DamageHolder.h"
#include "Game/Boot/GameData/GameState.h"
#include "Game/Boot/Initializations/CoreGameContext.h"

namespace bonuses {

engine::Routine ElementBonus::Apply() {
    _damageHolder->AddElementDamage(_data.DamageType, _data.Percents);
    co_return;
}

engine::Routine EnemyDamageBonus::Apply() {
    _damageHolder->AddHealthDependentDamage({.HealthPercents = _data.HealthPercents,
                                             .DamagePercents = _data.DamagePercents,
                                             .IsLess = _data.IsLess});
    co_return;
}

engine::Routine AdditionalDamageToBossBonus::Apply() {
    // Repeated bonuses add up and do not compound: 10 and then 15 make 25.
    _context->GameState().AdditionalDamageToBossesPercents += _data.AdditionalDamagePercents;
    co_return;
}

}  // namespace bonuses
