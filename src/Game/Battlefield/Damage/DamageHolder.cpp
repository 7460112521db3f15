/*
 * Gathers percentage bonuses during a match and applies them to hits. The two Add methods fill a
 * map and a list that nothing here empties; the Calculate methods only read them.
 */
#include "Game/Battlefield/Damage/DamageHolder.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Common/Helpers/MathHelpers.h"

namespace battlefield {

ENGINE_REGISTER(DamageHolder)

namespace {

int RoundedPercents(int damage, float percents) {
    return engine::RoundToInt(
        common::MathHelpers::CalculatePercentsValue(static_cast<float>(damage), percents));
}

}  // namespace

void DamageHolder::AddElementDamage(DamageType damageType, float damagePercents) {
    // Bonuses for the same element add up: 10 and then 15 make 25 percent.
    _elementDamagePercents[damageType] += damagePercents;
}

void DamageHolder::AddHealthDependentDamage(const HealthDependentDamage& entry) {
    _healthDependentDamages.push_back(entry);
}

int DamageHolder::CalculateDamage(const Weaknesses& weaknesses, DamageType damageType, int damage,
                                  float healthPercents, int additionalDamagePercents) const {
    // The order matters, as later terms build on the running total. For 100 damage, 20 percent for
    // the element and 10 for health give 130, a weakness of 50 makes it 195, and 20 additional
    // percents make it 234.
    int total = engine::SaturatingAdd(damage, CalculateElementDamage(damageType, damage));
    total = engine::SaturatingAdd(total, CalculateHealthDependentDamage(damage, healthPercents));
    total = engine::SaturatingAdd(total, CalculateWeaknessDamage(weaknesses, damageType, total));
    total =
        engine::SaturatingAdd(total, RoundedPercents(total, static_cast<float>(additionalDamagePercents)));
    // A resistance beyond 100 percent, for one, would take the total below 0.
    return std::max(total, 0);
}

int DamageHolder::CalculateElementDamage(DamageType damageType, int damage) const {
    return RoundedPercents(damage, _elementDamagePercents.ValueOr(damageType));
}

int DamageHolder::CalculateHealthDependentDamage(int damage, float healthPercents) const {
    float percents = 0;
    for (const HealthDependentDamage& entry : _healthDependentDamages) {
        // Both comparisons are strict, so a unit exactly at the threshold gets nothing. With a
        // threshold of 50, a unit at 70 matches only if IsLess is set, and one at 30 only if it is
        // not.
        if (entry.IsLess ? entry.HealthPercents < healthPercents : entry.HealthPercents > healthPercents) {
            percents += entry.DamagePercents;
        }
    }
    return RoundedPercents(damage, percents);
}

int DamageHolder::CalculateWeaknessDamage(const Weaknesses& weaknesses, DamageType damageType, int damage) {
    return RoundedPercents(damage, static_cast<float>(weaknesses.ValueOr(damageType)));
}

}  // namespace battlefield
