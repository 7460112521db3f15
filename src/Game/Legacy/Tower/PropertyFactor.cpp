/*
 * Applies bonuses to a base value, flat additions first and then each factor on the running
 * result, so 50 with 10 added and a factor of 0.5 gives 90.
 */
#include "Game/Legacy/Tower/PropertyFactor.h"

namespace legacy {

float PropertyFactor::Calculate(float baseValue) const {
    float value = baseValue;
    for (const float factor : Factors) {
        value += value * factor;
    }
    return value;
}

float ProjectileProgression::CalculateValue(PropertyType type, float baseValue) const {
    return _factors.ValueOr(type).Calculate(baseValue + _values.ValueOr(type));
}

}  // namespace legacy
