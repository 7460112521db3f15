// The numbers of each kind of spell in a match.
#pragma once

#include "Game/Casting/AutoTower/Spells/SpellParamsChanges.h"

namespace casting {

/// What every spell has.
struct SpellParams {
    virtual ~SpellParams() = default;

    /// Applies a bonus; percents compound. Changes meant for another kind of spell are logged and refused
    /// whole.
    virtual void Plus(const SpellParamsChanges& newParams);

    float damage = 0;
    float damageRadius = 0;
};

struct SpellProjectileParams : SpellParams {
    void Plus(const SpellParamsChanges& newParams) override;

    float flySpeed = 0;
    int penetrations = 0;
};

struct FireballParams final : SpellProjectileParams {};
struct MagicBoltParams final : SpellProjectileParams {};
struct IceBoltParams final : SpellProjectileParams {};

struct ThunderboltParams final : SpellParams {
    void Plus(const SpellParamsChanges& newParams) override;

    engine::Vec2 randomDamageModificatorFromTo{1, 1};  // the lowest and the highest damage factor
};

struct IceBlockParams final : SpellParams {
    void Plus(const SpellParamsChanges& newParams) override;

    float damageCooldown = 0;
    float lifeDuration = 0;
    float fallDamage = 0;
    float slowPercent01 = 0;  // the share of its speed that an enemy keeps
};

struct BeamParams final : SpellParams {
    void Plus(const SpellParamsChanges& newParams) override;

    float damageCooldown = 0;
    float lifeDuration = 0;
};

struct MovableSpellParams : SpellParams {
    void Plus(const SpellParamsChanges& newParams) override;

    float lifeTime = 0;
    float speed = 0;
};

struct WindSpellParams final : MovableSpellParams {
    float pushZoneDistance = 0;
    float pushZoneWidth = 0;
    float distancePerSecond = 0;
    float damageCooldown = 0;
    float maxMoveSpeed = 0;
    float maxMoveSpeedDistance = 0;
};

struct KatanaSpellParams final : MovableSpellParams {
    float maxDistance = 0;
};

struct SpikyLogParams final : MovableSpellParams {
    void Plus(const SpellParamsChanges& newParams) override;

    float fallDamage = 0;
    float damageCooldown = 0;
};

}  // namespace casting
