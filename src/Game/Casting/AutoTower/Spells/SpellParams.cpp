/*
 * Applies upgrade bonuses to a spell's numbers in place. Each `Plus` override first has `Accept`
 * check that the changes are of its own kind, then adjusts its own fields, and ends by calling the
 * `Plus` of its parent for the shared ones. Since the check comes before the first write, refused
 * changes leave the numbers as they were.
 */
#include "Game/Casting/AutoTower/Spells/SpellParams.h"

#include "Game/Common/Helpers/MathHelpers.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace casting {

namespace {

// The share is taken from the current value, not from a starting one, which is why bonuses
// compound: 100 raised by 10 twice gives 110, then 121. A value of 0 stays 0 whatever the
// percents.
void AddPercents(float& value, float percents) {
    value += common::MathHelpers::CalculatePercentsValue(value, percents);
}

// Returns null after logging when the cast fails, so callers must test the result. Types derived
// from `Changes` pass as well, and `SpikyLogParams` relies on that. `params` serves only as the
// source of the log entry.
template <class Changes>
const Changes* Accept(const SpellParams* params, const SpellParamsChanges& changes) {
    const auto* accepted = dynamic_cast<const Changes*>(&changes);
    if (!accepted) {
        common::Logger::LogError(params, "Wrong type: " + engine::ShortTypeName(typeid(changes)) + ".");
    }
    return accepted;
}

}  // namespace

void SpellParams::Plus(const SpellParamsChanges& newParams) {
    AddPercents(damage, static_cast<float>(newParams.damagePercents));
    AddPercents(damageRadius, newParams.damageRadiusPercents);
}

void SpellProjectileParams::Plus(const SpellParamsChanges& newParams) {
    if (const auto* changes = Accept<SpellProjectileParamsChanges>(this, newParams)) {
        AddPercents(flySpeed, changes->flySpeedPercents);
        // A plain count, added as it is rather than as a percentage.
        penetrations += changes->penetrations;
        SpellParams::Plus(newParams);
    }
}

void ThunderboltParams::Plus(const SpellParamsChanges& newParams) {
    if (const auto* changes = Accept<ThunderboltParamsChanges>(this, newParams)) {
        // Replaced, not scaled: the last accepted bonus decides the range.
        randomDamageModificatorFromTo = changes->randomDamageModificatorFromTo;
        SpellParams::Plus(newParams);
    }
}

void IceBlockParams::Plus(const SpellParamsChanges& newParams) {
    if (const auto* changes = Accept<IceBlockParamsChanges>(this, newParams)) {
        AddPercents(damageCooldown, changes->damageCooldownPercents);
        AddPercents(lifeDuration, changes->lifeDurationPercents);
        AddPercents(fallDamage, changes->fallDamagePercents);
        // The same radius grows again in `SpellParams::Plus`: 2 with 50 here and 10 there becomes
        // 3, then 3.3.
        AddPercents(damageRadius, changes->fallDamageRadiusPercents);
        SpellParams::Plus(newParams);
    }
}

void BeamParams::Plus(const SpellParamsChanges& newParams) {
    if (const auto* changes = Accept<BeamParamsChanges>(this, newParams)) {
        AddPercents(damageCooldown, changes->damageCooldownPercents);
        AddPercents(lifeDuration, changes->lifeDurationPercents);
        SpellParams::Plus(newParams);
    }
}

void MovableSpellParams::Plus(const SpellParamsChanges& newParams) {
    if (const auto* changes = Accept<MovingSpellParamsChanges>(this, newParams)) {
        AddPercents(speed, changes->speedPercents);
        AddPercents(lifeTime, changes->lifeTimePercents);
        SpellParams::Plus(newParams);
    }
}

void SpikyLogParams::Plus(const SpellParamsChanges& newParams) {
    if (const auto* changes = Accept<SpikyLogParamsChanges>(this, newParams)) {
        AddPercents(damageCooldown, changes->damageCooldownPercents);
        // `damagePercents` is used twice, here for the crushing hit and in `SpellParams::Plus` for
        // the rolling damage.
        AddPercents(fallDamage, static_cast<float>(changes->damagePercents));
        // Passes the check there because `SpikyLogParamsChanges` derives from
        // `MovingSpellParamsChanges`.
        MovableSpellParams::Plus(newParams);
    }
}

}  // namespace casting
