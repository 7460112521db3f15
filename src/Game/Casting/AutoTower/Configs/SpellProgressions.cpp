/*
 * Answers card parameters from the row of each kind of spell. SpellProgression::GetSpellParamValue
 * handles the common parameters and calls these overrides for the rest. Authored values such as
 * radii and durations are passed on as they are, while damage goes through MainDamage or
 * CalculateDamage and so includes the player's bonuses and upgrades. Some results are derived,
 * such as damage per second or an average. Null tells the caller that the spell lacks the
 * parameter.
 */
#include "Game/Casting/AutoTower/Configs/SpellProgressions.h"

#include "Engine/Assets/Register.h"

namespace casting {

// Each row class that can be authored is registered by its own name; the shared projectile base is
// not among them.
ENGINE_REGISTER(FireBallProgression)
ENGINE_REGISTER(MagicBoltProgression)
ENGINE_REGISTER(IceBoltProgression)
ENGINE_REGISTER(ThunderboltProgression)
ENGINE_REGISTER(IceBlockProgression)
ENGINE_REGISTER(WindProgression)
ENGINE_REGISTER(KatanaProgression)
ENGINE_REGISTER(BeamProgression)
ENGINE_REGISTER(SpikyLogProgression)

std::shared_ptr<SpellParam> SpellProjectileProgression::GetSpellParamValueInternal(
    SpellParamId paramId, boot::SpellId spellId) const {
    // The general parameter ids, which a projectile spell can use without an override of its own.
    switch (paramId) {
        case SpellParamId::Damage:
            return SpellParam::GetInt(MainDamage(spellId), paramId);
        case SpellParamId::DamageRadius:
            return SpellParam::GetFloat(damageRadius, paramId);
        case SpellParamId::FlySpeed:
            return SpellParam::GetFloat(flySpeed, paramId);
        case SpellParamId::Penetrations:
            return SpellParam::GetInt(penetrations, paramId);
        default:
            return nullptr;
    }
}

std::shared_ptr<SpellParam> FireBallProgression::GetSpellParamValueInternal(SpellParamId paramId,
                                                                            boot::SpellId spellId) const {
    // The fireball's own ids read the same values as the general ones, but the result carries the
    // id that was asked for.
    switch (paramId) {
        case SpellParamId::FireBall_damage:
            return SpellParam::GetInt(MainDamage(spellId), paramId);
        case SpellParamId::FireBall_damageRadius:
            return SpellParam::GetFloat(damageRadius, paramId);
        case SpellParamId::FireBall_flySpeed:
            return SpellParam::GetFloat(flySpeed, paramId);
        default:
            // General ids still work for a fireball: Penetrations, for example, is answered by the
            // base.
            return SpellProjectileProgression::GetSpellParamValueInternal(paramId, spellId);
    }
}

std::shared_ptr<SpellParam> ThunderboltProgression::GetSpellParamValueInternal(SpellParamId paramId,
                                                                               boot::SpellId spellId) const {
    // x is the factor for the least damage and y the one for the greatest.
    const engine::Vec2 factors = randomDamageModificatorFromTo;
    switch (paramId) {
        case SpellParamId::Thunderbolt_damage:
            return SpellParam::GetInt(MainDamage(spellId), paramId);
        case SpellParamId::Thunderbolt_damageRadius:
            return SpellParam::GetFloat(damageRadius, paramId);
        case SpellParamId::Thunderbolt_randomDamageModificatorFromTo:
            // The middle of the two factors: 0.5 and 1.5 give 1.
            return SpellParam::GetFloat((factors.x + factors.y) * 0.5f, paramId);
        case SpellParamId::Thunderbolt_min_damage:
            // Scales the damage after bonuses and upgrades, which is already a whole number, and
            // rounds again: 100 with a factor of 0.8 shows 80.
            return SpellParam::GetInt(engine::RoundToInt(factors.x * static_cast<float>(MainDamage(spellId))),
                                      paramId);
        case SpellParamId::Thunderbolt_max_damage:
            return SpellParam::GetInt(engine::RoundToInt(factors.y * static_cast<float>(MainDamage(spellId))),
                                      paramId);
        case SpellParamId::Thunderbolt_stun_duration:
            return SpellParam::GetFloatSeconds(stunDuration, paramId);
        case SpellParamId::Thunderbolt_stun_chance:
            // Already in whole percents, so 15 shows as "15%" without scaling.
            return SpellParam::GetPercentInt(stunChance, paramId);
        default:
            return nullptr;
    }
}

std::shared_ptr<SpellParam> IceBlockProgression::GetSpellParamValueInternal(SpellParamId paramId,
                                                                            boot::SpellId spellId) const {
    switch (paramId) {
        case SpellParamId::IceBlock_damage:
            return SpellParam::GetInt(MainDamage(spellId), paramId);
        case SpellParamId::IceBlock_damageCooldown:
            return SpellParam::GetFloatSeconds(damageCooldown, paramId);
        case SpellParamId::IceBlock_slowPercent01:
            // The field is the share of speed that remains, and the card shows the share that is
            // lost: 0.8 gives 20%. Rounding matters, because 1 - 0.8 can come out just under 0.2
            // and cutting the decimals would then show 19%.
            return SpellParam::GetPercentInt(engine::RoundToInt((1 - slowPercent01) * 100), paramId);
        case SpellParamId::IceBlock_effectsDuration:
            return SpellParam::GetFloatSeconds(effectsDuration, paramId);
        case SpellParamId::IceBlock_lifeDuration:
            return SpellParam::GetFloatSeconds(lifeDuration, paramId);
        case SpellParamId::IceBlock_fallDamage:
            // The fall has a base damage and a level multiplier of its own, so MainDamage, which
            // reads the row's main pair, does not fit. Bonuses and upgrades still apply.
            return SpellParam::GetInt(
                CalculateDamage(spellId, static_cast<float>(fallDamage), fallDamageMultiplier), paramId);
        case SpellParamId::IceBlock_fallDamageRadius:
            return SpellParam::GetFloat(fallDamageRadius, paramId);
        case SpellParamId::IceBlock_stunDuration:
            return SpellParam::GetFloatSeconds(stunDuration, paramId);
        default:
            return nullptr;
    }
}

std::shared_ptr<SpellParam> WindProgression::GetSpellParamValueInternal(SpellParamId paramId,
                                                                        boot::SpellId spellId) const {
    switch (paramId) {
        case SpellParamId::Wind_pushZoneMult:
            // The area of the push zone, which sums up both sizes in one number: a distance of 6
            // and a width of 2 give 12.
            return SpellParam::GetFloat(pushZoneDistance * pushZoneWidth, paramId);
        case SpellParamId::Wind_pushZoneDistance:
            return SpellParam::GetFloat(pushZoneDistance, paramId);
        case SpellParamId::Wind_pushZoneWidth:
            return SpellParam::GetFloat(pushZoneWidth, paramId);
        case SpellParamId::Wind_distancePerSecond:
            return SpellParam::GetFloat(distancePerSecond, paramId);
        case SpellParamId::Wind_energyTime:
            // The energy time on the card is the lifetime of the wind.
            return SpellParam::GetFloatSeconds(lifeTime, paramId);
        case SpellParamId::Wind_damagePerSecond:
            // Damage of one hit divided by the seconds between hits: 30 every 0.5 seconds shows
            // 60. damageCooldown must be above zero for the number to mean anything.
            return SpellParam::GetFloat(static_cast<float>(MainDamage(spellId)) / damageCooldown, paramId);
        default:
            return nullptr;
    }
}

std::shared_ptr<SpellParam> KatanaProgression::GetSpellParamValueInternal(SpellParamId paramId,
                                                                          boot::SpellId spellId) const {
    switch (paramId) {
        case SpellParamId::Katana_damage:
            // Shown as a single damage number, not per second as for the wind and the beam.
            return SpellParam::GetInt(MainDamage(spellId), paramId);
        case SpellParamId::Katana_lifeTime:
            return SpellParam::GetFloatSeconds(lifeTime, paramId);
        case SpellParamId::Katana_moveSpeed:
            return SpellParam::GetFloat(moveSpeed, paramId);
        default:
            return nullptr;
    }
}

std::shared_ptr<SpellParam> BeamProgression::GetSpellParamValueInternal(SpellParamId paramId,
                                                                        boot::SpellId spellId) const {
    switch (paramId) {
        case SpellParamId::Beam_damagePerSecond:
            // The same conversion as for the wind, so a shorter damageCooldown raises the number
            // even when the damage of a hit stays the same.
            return SpellParam::GetFloat(static_cast<float>(MainDamage(spellId)) / damageCooldown, paramId);
        case SpellParamId::Beam_duration:
            return SpellParam::GetFloatSeconds(lifeTime, paramId);
        case SpellParamId::Beam_instantKill:
            // GetFloat keeps a fraction, which GetPercentInt would lose, but it writes no percent
            // sign: 2.5 shows as "2.5".
            return SpellParam::GetFloat(instantKillChancePercents, paramId);
        default:
            return nullptr;
    }
}

std::shared_ptr<SpellParam> SpikyLogProgression::GetSpellParamValueInternal(SpellParamId paramId,
                                                                            boot::SpellId spellId) const {
    switch (paramId) {
        case SpellParamId::SpikyLog_rollingDamage:
            // In spite of the id's name this is damage per second: 40 every 0.8 seconds shows 50.
            // It needs a damageCooldown above zero.
            return SpellParam::GetFloat(static_cast<float>(MainDamage(spellId)) / damageCooldown, paramId);
        case SpellParamId::SpikyLog_fallDamage:
            // Counted apart from the rolling damage, from the fall's own base and multiplier, and
            // with no division by time because it is shown as one blow.
            return SpellParam::GetInt(
                CalculateDamage(spellId, static_cast<float>(fallDamage), fallDamageMultiplier), paramId);
        case SpellParamId::SpikyLog_stunDuration:
            return SpellParam::GetFloatSeconds(stunDuration, paramId);
        case SpellParamId::SpikyLog_speed:
            return SpellParam::GetFloat(speed, paramId);
        default:
            return nullptr;
    }
}

}  // namespace casting
