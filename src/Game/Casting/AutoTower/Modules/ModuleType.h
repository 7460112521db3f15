#pragma once

#include "Engine/Core/Enum.h"

namespace casting {

/// The kinds of on-hit module. A tower has at most one of each at its top level.
enum class ModuleType {
    Undefined = 0,
    Fire = 1,
    Stun = 2,
    Slowness = 3,
    CriticalDamage = 4,
    Explosion = 5,
    SubMissile = 6,
    Displace = 7,
    RelativeDamage = 8,
    InstantKill = 9
};
ENGINE_ENUM(ModuleType, Undefined, Fire, Stun, Slowness, CriticalDamage, Explosion, SubMissile, Displace,
            RelativeDamage, InstantKill)

}  // namespace casting
