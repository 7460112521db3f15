/*
 * Gives each visual a fixed number and lists the same names for the engine's enum support. The
 * numbers are written out, so a new entry placed between others does not shift them.
 */
#pragma once

#include "Engine/Core/Enum.h"

namespace battlefield {

/// Names each pooled visual of a match.
enum class VfxEffectVariant {
    // The value of 0 doubles as "no visual", which `SpellEffectCollectionConfig` returns for an
    // unlisted pair.
    Undefined = 0,
    Fire = 1,
    StunStars = 2,
    StunIce = 3,
    Freeze = 4,
    Explosion = 5,
    CriticalDamage = 6,
    SpeedUpSpawn = 7,
    KatanaHit = 8,
    MagicBoltHit = 9,
    IcicleHit = 10,
    FireBallHit = 11,
    MagicBoltExplosion = 12,
    ThunderBoltExplosion = 13,
    Lootable = 14,
    Displacement = 15,
    DefaultEnemyAttack = 16,
    SmallCoins = 17,
    LargeCoins = 18,
    BeamHit = 19,
    InstantKill = 20,
    SpikyLogHit = 21,
    SpikyLogHitFire = 22,
    SpikyLogHitIce = 23,
    SpikyLogHitAir = 24,
    SpikyLogSpawn = 25,
    SpikyLogFall = 26,
    Miss = 27,
};
// Repeats the names above by hand; a new variant has to be added in both places.
ENGINE_ENUM(VfxEffectVariant, Undefined, Fire, StunStars, StunIce, Freeze, Explosion, CriticalDamage,
            SpeedUpSpawn, KatanaHit, MagicBoltHit, IcicleHit, FireBallHit, MagicBoltExplosion,
            ThunderBoltExplosion, Lootable, Displacement, DefaultEnemyAttack, SmallCoins, LargeCoins, BeamHit,
            InstantKill, SpikyLogHit, SpikyLogHitFire, SpikyLogHitIce, SpikyLogHitAir, SpikyLogSpawn,
            SpikyLogFall, Miss)

}  // namespace battlefield
