/*
 * Merges one module record into another of the same kind, field by field. Sums are not clamped, so
 * a negative number in the other record lowers the total. Flags and the fly pattern cannot be
 * summed: the other record's value replaces them, unless it is the one that stands for no change.
 */
#include "Game/Casting/AutoTower/Modules/ModuleData.h"

namespace casting {

namespace {

// The last real value wins: `True` stays `True` after `NoChanges`, and becomes `False` after
// `False`.
void Merge(ModuleBoolParam& flag, ModuleBoolParam other) {
    if (other != ModuleBoolParam::NoChanges) {
        flag = other;
    }
}

}  // namespace

void FireModuleData::Plus(const FireModuleData& other) {
    burnChance += other.burnChance;
    burningDuration += other.burningDuration;
    // A longer period makes burn hits rarer: 0.5 merged with 0.25 gives 0.75 seconds between two,
    // and only a negative number brings them closer together.
    burningCooldown += other.burningCooldown;
    damagePercents += other.damagePercents;
    longBurnChance += other.longBurnChance;
    longBurnDuration += other.longBurnDuration;
}

void StunModuleData::Plus(const StunModuleData& other) {
    stunDuration += other.stunDuration;
    stunChance += other.stunChance;
}

void SlownessModuleData::Plus(const SlownessModuleData& other) {
    slownessChance += other.slownessChance;
    slownessDuration += other.slownessDuration;
    slownessDamageCooldown += other.slownessDamageCooldown;
    damagePercents += other.damagePercents;
    slownessPercent += other.slownessPercent;
}

void CriticalDamageModuleData::Plus(const CriticalDamageModuleData& other) {
    chancePercents += other.chancePercents;
    damagePercents += other.damagePercents;
}

// `damageType` takes no part in the merge, so this record keeps its own.
void ExplosionModuleData::Plus(const ExplosionModuleData& other) {
    explosionRadius += other.explosionRadius;
    explosionDamagePercents += other.explosionDamagePercents;
}

void SubMissileModuleData::Plus(const SubMissileModuleData& other) {
    count += other.count;
    damagePercents += other.damagePercents;
    penetrations += other.penetrations;
    hitsLimit += other.hitsLimit;
    flySpeed += other.flySpeed;
    damageRadius += other.damageRadius;
    viewSizePercents += other.viewSizePercents;
    // A record starts out as `Directional`, so merging one left at that default turns a `Targeted`
    // module directional.
    if (other.flyPattern != FlyPattern::Undefined) {
        flyPattern = other.flyPattern;
    }
}

void DisplacementModuleData::Plus(const DisplacementModuleData& other) {
    pushDistancePerSecond += other.pushDistancePerSecond;
    seconds += other.seconds;
}

void RelativeDamageModuleData::Plus(const RelativeDamageModuleData& other) {
    chancePercents += other.chancePercents;
    damagePercents += other.damagePercents;
    bossDamagePercents += other.bossDamagePercents;
    Merge(relativeFromMaxHealth, other.relativeFromMaxHealth);
    Merge(canKill, other.canKill);
}

void InstantKillModuleData::Plus(const InstantKillModuleData& other) {
    chancePercents += other.chancePercents;
}

}  // namespace casting
