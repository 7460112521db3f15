/*
 * Gives the element of each kind of hit as a compile-time constant, with static lookups beside
 * them for elements that depend on a projectile or spell. It holds no state and needs no instance.
 */
#pragma once

#include <vector>

#include "Game/Battlefield/Damage/DamageType.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Casting/AutoTower/ProjectileVariant.h"

namespace battlefield {

/// Which element each spell and each of its hits belongs to.
class DamageTypeConfig {
public:
    static constexpr DamageType ThunderboltHit = DamageType::Lightning;
    static constexpr DamageType BurnEffect = DamageType::Fire;
    static constexpr DamageType KatanaHit = DamageType::Arcana;
    static constexpr DamageType WindContinuesDamage = DamageType::Air;
    // Separate from Fire, so DamageHolder looks up its own bonuses and weaknesses for it.
    static constexpr DamageType ExplosionModule = DamageType::Explosion;
    static constexpr DamageType FireballHit = DamageType::Fire;
    // The fall and the periodic damage have a constant each, so one can change element without the
    // other.
    static constexpr DamageType IceBlockFallDamage = DamageType::Ice;
    static constexpr DamageType IceBlockPeriodDamage = DamageType::Ice;
    static constexpr DamageType BeamPeriodDamage = DamageType::Fire;
    static constexpr DamageType SpikyLogHit = DamageType::Physical;
    static constexpr DamageType SpikyLogFallDamage = DamageType::Physical;

    static DamageType ProjectileHit(casting::ProjectileVariant variant);
    // Gives one element per spell, even where its hits differ, and Default for a spell without a
    // case.
    static DamageType GetDamageTypeForSpellDetails(boot::SpellId spellId);
    /// The spells that a description of the element names.
    static std::vector<boot::SpellId> GetInfoSpellsByDamageType(DamageType damageType);
};

}  // namespace battlefield
