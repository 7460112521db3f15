#pragma once

#include "Engine/Core/Enum.h"

namespace battlefield {

/// The element of a hit. The gem table refers to these numbers.
enum class DamageType {
    Default = 0,
    Lightning = 1,
    Fire = 2,
    Ice = 3,
    Air = 4,
    Arcana = 5,
    Explosion = 6,
    Physical = 7
};
ENGINE_ENUM(DamageType, Default, Lightning, Fire, Ice, Air, Arcana, Explosion, Physical)

}  // namespace battlefield
