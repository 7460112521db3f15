#pragma once

#include <vector>

#include "Engine/Core/OrderedMap.h"

namespace legacy {

enum class PropertyType {
    Undefined = 0,
    Damage = 1,
    Range = 2,
    AttackSpeed = 3,
    Count = 4,
    Radius = 5,
    TargetCount = 6,
    ProjectileCount = 7
};

/// The raises of one property of the old tower. They compound: 100 with 0.1 and 0.2 gives 132.
struct PropertyFactor {
    void AddFactor(float value) { Factors.push_back(value); }
    float Calculate(float baseValue) const;

    std::vector<float> Factors;  // 0.2 is +20 %
};

/// What one kind of projectile has gained.
class ProjectileProgression {
public:
    void IncreaseFactor(PropertyType type, float value) { _factors[type].AddFactor(value); }
    void IncreaseValue(PropertyType type, float additionalValue) { _values[type] += additionalValue; }

    /// The added values count before the factors.
    float CalculateValue(PropertyType type, float baseValue) const;

private:
    engine::OrderedMap<PropertyType, PropertyFactor> _factors;
    engine::OrderedMap<PropertyType, float> _values;
};

}  // namespace legacy
