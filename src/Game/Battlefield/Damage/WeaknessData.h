#pragma once

#include "Engine/Assets/Fields.h"
#include "Engine/Core/OrderedMap.h"
#include "Game/Battlefield/Damage/DamageType.h"

namespace battlefield {

/// The extra damage that a unit takes from one element.
struct WeaknessData {
    DamageType type = DamageType::Default;
    int takesPercents = 0;  // negative for a resistance

    ENGINE_FIELDS(WeaknessData, type, takesPercents)
};

/// All of a unit's weaknesses, in percent.
using Weaknesses = engine::OrderedMap<DamageType, int>;

}  // namespace battlefield
