// The level row of each spell.
#pragma once

#include "Engine/Core/Math.h"
#include "Game/Casting/AutoTower/Configs/SpellProgression.h"

namespace casting {

// Shared base of the fireball, magic bolt and ice bolt rows, and the one class here that is not
// final. A field added to it appears in all three.
class SpellProjectileProgression : public SpellProgression {
public:
    float damageRadius = 0;  // a fireball's is that of its explosion
    float flySpeed = 0;
    int penetrations = 0;
    float pushDistancePerSecond = 0;
    // A push at a steady pace covers pushDistancePerSecond times this: 4 for 0.5 seconds is a
    // distance of 2.
    float pushSeconds = 0;

protected:
    // Protected where the other rows have it private, so that a derived override can call it for
    // the shared params. Magic bolts and ice bolts inherit it as it stands.
    std::shared_ptr<SpellParam> GetSpellParamValueInternal(SpellParamId paramId,
                                                           boot::SpellId spellId) const override;

    ENGINE_FIELDS(SpellProjectileProgression, damageRadius, flySpeed, penetrations, pushDistancePerSecond,
                  pushSeconds)
};

class FireBallProgression final : public SpellProjectileProgression {
private:
    // Replaces the projectile lookup for fireballs. A param handled in the base version is found
    // here only if this override handles it too or passes the call on.
    std::shared_ptr<SpellParam> GetSpellParamValueInternal(SpellParamId paramId,
                                                           boot::SpellId spellId) const override;
};

class MagicBoltProgression final : public SpellProjectileProgression {};
class IceBoltProgression final : public SpellProjectileProgression {};

class ThunderboltProgression final : public SpellProgression {
public:
    float damageRadius = 0;
    // Starts at 1 on both ends while the other fields start at 0: a factor of 1 leaves the damage
    // as it is.
    engine::Vec2 randomDamageModificatorFromTo{1, 1};
    float stunDuration = 0;
    int stunChance = 0;  // percent

private:
    // Being private does not hide it from the base class: a virtual call through SpellProgression
    // still lands here.
    std::shared_ptr<SpellParam> GetSpellParamValueInternal(SpellParamId paramId,
                                                           boot::SpellId spellId) const override;

    ENGINE_FIELDS(ThunderboltProgression, damageRadius, randomDamageModificatorFromTo, stunDuration,
                  stunChance)
};

class IceBlockProgression final : public SpellProgression {
public:
    float damageCooldown = 0;
    // A larger value means a weaker slow: 0.3 leaves 30% of the speed, 1 leaves all of it, and the
    // default 0 leaves none.
    float slowPercent01 = 0;  // the share of its speed that an enemy keeps
    float effectsDuration = 0;
    float lifeDuration = 0;
    int fallDamage = 0;
    float fallDamageMultiplier = 0;
    float fallDamageRadius = 0;
    float stunDuration = 0;

private:
    std::shared_ptr<SpellParam> GetSpellParamValueInternal(SpellParamId paramId,
                                                           boot::SpellId spellId) const override;

    ENGINE_FIELDS(IceBlockProgression, damageCooldown, slowPercent01, effectsDuration, lifeDuration,
                  fallDamage, fallDamageMultiplier, fallDamageRadius, stunDuration)
};

class WindProgression final : public SpellProgression {
public:
    float pushZoneDistance = 0;
    float pushZoneWidth = 0;
    float distancePerSecond = 0;
    float lifeTime = 0;
    float damageCooldown = 0;
    float speed = 0;
    float maxMoveSpeed = 0;
    float maxMoveSpeedDistance = 0;

private:
    std::shared_ptr<SpellParam> GetSpellParamValueInternal(SpellParamId paramId,
                                                           boot::SpellId spellId) const override;

    ENGINE_FIELDS(WindProgression, pushZoneDistance, pushZoneWidth, distancePerSecond, lifeTime,
                  damageCooldown, speed, maxMoveSpeed, maxMoveSpeedDistance)
};

class KatanaProgression final : public SpellProgression {
public:
    float lifeTime = 0;
    float moveSpeed = 0;
    float maxMoveSpeed = 0;

private:
    std::shared_ptr<SpellParam> GetSpellParamValueInternal(SpellParamId paramId,
                                                           boot::SpellId spellId) const override;

    ENGINE_FIELDS(KatanaProgression, lifeTime, moveSpeed, maxMoveSpeed)
};

class BeamProgression final : public SpellProgression {
public:
    float lifeTime = 0;
    float damageCooldown = 0;
    // A float, so it can carry a fraction of a percent such as 0.5; the int chances of the
    // thunderbolt and the spiky log cannot.
    float instantKillChancePercents = 0;

private:
    std::shared_ptr<SpellParam> GetSpellParamValueInternal(SpellParamId paramId,
                                                           boot::SpellId spellId) const override;

    ENGINE_FIELDS(BeamProgression, lifeTime, damageCooldown, instantKillChancePercents)
};

class SpikyLogProgression final : public SpellProgression {
public:
    int fallDamage = 0;
    float fallDamageMultiplier = 0;
    float damageCooldown = 0;
    float stunDuration = 0;
    int stunChancePercents = 0;
    float speed = 0;
    // This pair repeats the one in SpellProjectileProgression, which is not a base of this class,
    // so a change there does not reach this row.
    float pushDistancePerSecond = 0;
    float pushSeconds = 0;

private:
    std::shared_ptr<SpellParam> GetSpellParamValueInternal(SpellParamId paramId,
                                                           boot::SpellId spellId) const override;

    ENGINE_FIELDS(SpikyLogProgression, fallDamage, fallDamageMultiplier, damageCooldown, stunDuration,
                  stunChancePercents, speed, pushDistancePerSecond, pushSeconds)
};

}  // namespace casting
