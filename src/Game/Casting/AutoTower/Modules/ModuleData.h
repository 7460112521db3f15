// The numbers of the nine on-hit modules. `Plus` merges in another record of the kind: numbers are added,
// periods included, and `ParentModules` stays as it was.
#pragma once

#include <vector>

#include "Engine/Assets/Fields.h"
#include "Game/Battlefield/Damage/DamageType.h"
#include "Game/Casting/AutoTower/Modules/ModuleType.h"

namespace casting {

/// A flag that a merge may leave alone.
enum class ModuleBoolParam { NoChanges = -1, False = 0, True = 1 };
ENGINE_ENUM(ModuleBoolParam, NoChanges, False, True)

/// Where sub-missiles fly: at chosen enemies, or fanned out away from the mage.
enum class FlyPattern { Undefined = 0, Targeted = 1, Directional = 2 };
ENGINE_ENUM(FlyPattern, Undefined, Targeted, Directional)

/// What every module's record has.
struct ModuleData {
    virtual ~ModuleData() = default;

    virtual casting::ModuleType ModuleType() const = 0;

    /// The kinds under which the module nests; without any it goes to the tower's top level.
    std::vector<casting::ModuleType> ParentModules;

    ENGINE_FIELDS(ModuleData, ParentModules)
};

struct FireModuleData final : ModuleData {
    casting::ModuleType ModuleType() const override { return ModuleType::Fire; }
    void Plus(const FireModuleData& other);

    int burnChance = 0;  // percent, for the whole hit
    float burningDuration = 0;
    float burningCooldown = 0;  // seconds between two burn hits
    float damagePercents = 0;   // of the hit's damage, for each burn hit
    int longBurnChance = 0;     // percent, for each enemy
    float longBurnDuration = 0;

    ENGINE_FIELDS(FireModuleData, burnChance, burningDuration, burningCooldown, damagePercents,
                  longBurnChance, longBurnDuration)
};

struct StunModuleData final : ModuleData {
    casting::ModuleType ModuleType() const override { return ModuleType::Stun; }
    void Plus(const StunModuleData& other);

    float stunDuration = 0;
    int stunChance = 0;  // percent, for each enemy

    ENGINE_FIELDS(StunModuleData, stunDuration, stunChance)
};

struct SlownessModuleData final : ModuleData {
    casting::ModuleType ModuleType() const override { return ModuleType::Slowness; }
    void Plus(const SlownessModuleData& other);

    int slownessChance = 0;  // percent, for the whole hit
    float slownessDuration = 0;
    float slownessDamageCooldown = 0;  // seconds between two damage hits
    float damagePercents = 0;          // of the hit's damage, for each of those
    float slownessPercent = 0;         // how much slower the enemy moves

    ENGINE_FIELDS(SlownessModuleData, slownessChance, slownessDuration, slownessDamageCooldown,
                  damagePercents, slownessPercent)
};

struct CriticalDamageModuleData final : ModuleData {
    casting::ModuleType ModuleType() const override { return ModuleType::CriticalDamage; }
    void Plus(const CriticalDamageModuleData& other);

    int chancePercents = 0;  // for the whole hit
    int damagePercents = 0;  // of the hit's damage, on top of it

    ENGINE_FIELDS(CriticalDamageModuleData, chancePercents, damagePercents)
};

struct ExplosionModuleData final : ModuleData {
    explicit ExplosionModuleData(battlefield::DamageType type = battlefield::DamageType::Explosion)
        : damageType(type) {}

    casting::ModuleType ModuleType() const override { return ModuleType::Explosion; }
    void Plus(const ExplosionModuleData& other);

    battlefield::DamageType damageType;  // `Explosion` in a config's record; the blast deals that anyway
    float explosionRadius = 0;
    int explosionDamagePercents = 0;  // of the hit's damage

    ENGINE_FIELDS(ExplosionModuleData, damageType, explosionRadius, explosionDamagePercents)
};

struct SubMissileModuleData final : ModuleData {
    casting::ModuleType ModuleType() const override { return ModuleType::SubMissile; }
    void Plus(const SubMissileModuleData& other);

    int count = 0;
    int damagePercents = 0;  // of the hit's damage, for each sub-missile
    int penetrations = 0;
    int hitsLimit = 0;  // how many of a view's first hits launch any
    float flySpeed = 0;
    float damageRadius = 0;
    float viewSizePercents = 0;
    FlyPattern flyPattern = FlyPattern::Directional;  // `Undefined` leaves it alone in a merge

    ENGINE_FIELDS(SubMissileModuleData, count, damagePercents, penetrations, hitsLimit, flySpeed,
                  damageRadius, viewSizePercents, flyPattern)
};

struct DisplacementModuleData final : ModuleData {
    casting::ModuleType ModuleType() const override { return ModuleType::Displace; }
    void Plus(const DisplacementModuleData& other);

    float pushDistancePerSecond = 0;
    float seconds = 0;

    ENGINE_FIELDS(DisplacementModuleData, pushDistancePerSecond, seconds)
};

struct RelativeDamageModuleData final : ModuleData {
    casting::ModuleType ModuleType() const override { return ModuleType::RelativeDamage; }
    void Plus(const RelativeDamageModuleData& other);

    int chancePercents = 0;      // for each enemy
    int damagePercents = 0;      // of an ordinary enemy's health
    int bossDamagePercents = 0;  // of a special one's
    ModuleBoolParam relativeFromMaxHealth = ModuleBoolParam::False;
    /// Despite its name, `True` cuts a lethal hit down to one point less than the health it is a share of.
    ModuleBoolParam canKill = ModuleBoolParam::False;

    ENGINE_FIELDS(RelativeDamageModuleData, chancePercents, damagePercents, bossDamagePercents,
                  relativeFromMaxHealth, canKill)
};

struct InstantKillModuleData final : ModuleData {
    casting::ModuleType ModuleType() const override { return ModuleType::InstantKill; }
    void Plus(const InstantKillModuleData& other);

    float chancePercents = 0;  // for each enemy

    ENGINE_FIELDS(InstantKillModuleData, chancePercents)
};

}  // namespace casting
