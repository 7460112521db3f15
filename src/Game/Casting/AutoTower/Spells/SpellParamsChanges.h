// What a bonus does to the numbers of each kind of spell; see `SpellParams::Plus`.
#pragma once

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace casting {

// The part that every kind of bonus shares. A percentage left at 0 changes nothing, so a bonus
// needs to fill in only what it alters; a negative one lowers the value.
struct SpellParamsChanges : engine::Object {
    int damagePercents = 0;
    float damageRadiusPercents = 0;

    ENGINE_FIELDS(SpellParamsChanges, damagePercents, damageRadiusPercents)
};

struct SpellProjectileParamsChanges final : SpellParamsChanges {
    float flySpeedPercents = 0;
    int penetrations = 0;  // added

    ENGINE_FIELDS(SpellProjectileParamsChanges, flySpeedPercents, penetrations)
};

struct ThunderboltParamsChanges final : SpellParamsChanges {
    engine::Vec2 randomDamageModificatorFromTo{1, 1};  // replaces the spell's

    ENGINE_FIELDS(ThunderboltParamsChanges, randomDamageModificatorFromTo)
};

struct IceBlockParamsChanges final : SpellParamsChanges {
    // A negative value shortens the pause between hits, so the block strikes more often.
    float damageCooldownPercents = 0;
    float lifeDurationPercents = 0;
    float fallDamagePercents = 0;
    // Acts on the spell's one `damageRadius`, on top of `damageRadiusPercents`.
    float fallDamageRadiusPercents = 0;

    ENGINE_FIELDS(IceBlockParamsChanges, damageCooldownPercents, lifeDurationPercents, fallDamagePercents,
                  fallDamageRadiusPercents)
};

struct BeamParamsChanges final : SpellParamsChanges {
    float damageCooldownPercents = 0;
    float lifeDurationPercents = 0;

    ENGINE_FIELDS(BeamParamsChanges, damageCooldownPercents, lifeDurationPercents)
};

// Left open for `SpikyLogParamsChanges`, which must stay derived from it to be accepted by
// `MovableSpellParams::Plus`.
struct MovingSpellParamsChanges : SpellParamsChanges {
    float lifeTimePercents = 0;
    float speedPercents = 0;

    ENGINE_FIELDS(MovingSpellParamsChanges, lifeTimePercents, speedPercents)
};

// Has no percentage of its own for the fall: `damagePercents` raises both the fall and the rolling
// damage.
struct SpikyLogParamsChanges final : MovingSpellParamsChanges {
    float damageCooldownPercents = 0;

    ENGINE_FIELDS(SpikyLogParamsChanges, damageCooldownPercents)
};

}  // namespace casting
