#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/Damage/WeaknessData.h"

namespace battlefield {

/// Extra damage against units on one side of a health threshold.
struct HealthDependentDamage {
    float HealthPercents = 0;
    float DamagePercents = 0;
    bool IsLess = false;  // the threshold is less than the unit's health, so this is for units above it
};

/// The damage formula of a match, with the bonuses that have raised it so far.
class DamageHolder final : public engine::Component {
public:
    void AddElementDamage(DamageType damageType, float damagePercents);
    void AddHealthDependentDamage(const HealthDependentDamage& entry);

    /// The final damage of a hit, never negative. The element and health terms are taken on the raw damage,
    /// the weakness on their sum, and the additional percents on all that.
    int CalculateDamage(const Weaknesses& weaknesses, DamageType damageType, int damage, float healthPercents,
                        int additionalDamagePercents) const;

    // The terms: what each rule adds to `damage`, rounded half to even.
    int CalculateElementDamage(DamageType damageType, int damage) const;
    int CalculateHealthDependentDamage(int damage, float healthPercents) const;
    static int CalculateWeaknessDamage(const Weaknesses& weaknesses, DamageType damageType, int damage);

private:
    engine::OrderedMap<DamageType, float> _elementDamagePercents;
    std::vector<HealthDependentDamage> _healthDependentDamages;
};

}  // namespace battlefield
