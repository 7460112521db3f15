/*
 * Names the kinds of projectile by which the pools, damage types and hit sounds are chosen.
 */
#pragma once

#include "Engine/Core/Enum.h"

namespace casting {

/// The kind of a pooled projectile.
enum class ProjectileVariant {
    // Being zero, this is what a value-initialised `variant{}` holds until a config sets it.
    Undefined = 0,
    MagicBolt = 1,
    Fireball = 2,
    IceBolt = 3,
    KatanaSubMissile = 4,
    MagicBoltSubMissile = 5,
    FireballSubMissile = 6,
    IceBoltSubMissile = 7,
    ThunderboltSubMissile = 8,
    UndefinedSubMissile = 9
};
ENGINE_ENUM(ProjectileVariant, Undefined, MagicBolt, Fireball, IceBolt, KatanaSubMissile, MagicBoltSubMissile,
            FireballSubMissile, IceBoltSubMissile, ThunderboltSubMissile, UndefinedSubMissile)

}  // namespace casting
