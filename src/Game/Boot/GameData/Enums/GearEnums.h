// The hero's gear and gems. Names and numbers are part of the save format.
#pragma once

#include "Engine/Core/Enum.h"

namespace boot {

/// One of the six gear slots.
enum class GearType { Undefined = -1, Hat = 0, Robe = 1, Ring = 2, Weapon = 3, Pants = 4, Boots = 5 };
ENGINE_ENUM(GearType, Undefined, Hat, Robe, Ring, Weapon, Pants, Boots)

/// The kit that a gear piece belongs to.
enum class GearKitType { Default = 0 };
ENGINE_ENUM(GearKitType, Default)

/// The effect of a gem.
enum class GemType {
    Undefined = -1,
    SpellDamage = 0,
    CoolDown = 1,
    TowerHealth = 2,
    ElementDamage = 3,
    BaseDamage = 4,
    HealthDependentDamageLess = 5,
    HealthDependentDamageMore = 6,
    TowerVampire = 7,
    TowerHealthResistance = 8,
    AdditionalDamageToBoss = 9
};
ENGINE_ENUM(GemType, Undefined, SpellDamage, CoolDown, TowerHealth, ElementDamage, BaseDamage,
            HealthDependentDamageLess, HealthDependentDamageMore, TowerVampire, TowerHealthResistance,
            AdditionalDamageToBoss)

/// What a gear upgrade is paid with.
enum class GearResourceType { Soft = 0, Hard = 1, BluePrint = 2 };
ENGINE_ENUM(GearResourceType, Soft, Hard, BluePrint)

}  // namespace boot
