#pragma once

#include <string>

#include "Engine/Assets/Fields.h"
#include "Game/Casting/Spells/SpellVariant.h"

namespace casting {

/// What a bonus does to a tower.
struct SpellTowerChanges {
    int cooldownPercents = 0;
    int rangePercents = 0;
    float addShootsDelay = 0;
    int addShootsCount = 0;
    int addTargetsCount = 0;
    float addTargetShootDelay = 0;
    float viewSizePercents = 0;
    std::string spellVariant;  // the name of a `SpellVariant`; empty keeps the look

    ENGINE_FIELDS(SpellTowerChanges, cooldownPercents, rangePercents, addShootsDelay, addShootsCount,
                  addTargetsCount, addTargetShootDelay, viewSizePercents, spellVariant)
};

/// How often and at how many a tower casts. Times are seconds of game time.
struct SpellTowerParams {
    /// A cooldown that is running is not touched.
    void Plus(const SpellTowerChanges& newParams);

    float cooldown = 0;
    float shootsDelay = 0;       // after each shot
    float targetShootDelay = 0;  // after each target of a shot
    float range = 0;
    float maxRange = 0;    // searched when `range` holds some targets, but too few
    int shootsCount = 1;   // in a cast
    int targetsCount = 1;  // in a shot
    float viewSizePercents = 0;
    SpellVariant spellVariant{};
};

struct SpellTowerState {
    SpellTowerParams TowerParams;
};

}  // namespace casting
