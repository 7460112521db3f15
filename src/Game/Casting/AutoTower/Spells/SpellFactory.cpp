/*
 * Builds spells and their built-in modules from a config and a progression row. The config's id
 * chooses the case, the row is cast to the type of that case, and small helpers copy its numbers
 * into parameters or module data. Damage is not read from the row but handed in by the caller. The
 * two public methods have separate switches: an id without a case makes CreateSpell throw, while
 * CreateSpellModules returns an empty list.
 */
#include "Game/Casting/AutoTower/Spells/SpellFactory.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/Damage/DistanceDamageConfig.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellProgressions.h"
#include "Game/Casting/AutoTower/Modules/ModuleData.h"
#include "Game/Casting/AutoTower/Modules/ModuleFactory.h"
#include "Game/Casting/AutoTower/Modules/SpellModule.h"
#include "Game/Casting/AutoTower/Projectiles/SpellProjectileShooter.h"
#include "Game/Casting/AutoTower/Spells/Beam/BeamSpell.h"
#include "Game/Casting/AutoTower/Spells/IceBlock/IceBlockSpell.h"
#include "Game/Casting/AutoTower/Spells/Katana/KatanaMovingSpell.h"
#include "Game/Casting/AutoTower/Spells/SpikyLog/SpikyLogSpell.h"
#include "Game/Casting/AutoTower/Spells/Thunderbolt/ThunderboltSpell.h"
#include "Game/Casting/AutoTower/Spells/Wind/WindMovingSpell.h"
#include "Game/Casting/AutoTower/Targeting/TargetProviderFactory.h"
#include "Game/Casting/AutoTower/Views/SpellViewProvider.h"

namespace casting {

namespace {

// A fireball's row gives the radius of its explosion; the ball itself is tiny.
constexpr float FireballDamageRadius = 0.1f;

// The ParamsOf overloads are picked by the type of the row, so each case has to cast its row
// first.
ThunderboltParams ParamsOf(const ThunderboltProgression& row, float damage) {
    ThunderboltParams params;
    params.damage = damage;
    params.damageRadius = row.damageRadius;
    params.randomDamageModificatorFromTo = row.randomDamageModificatorFromTo;
    return params;
}

// Shared by three spells. With a row radius of 3, a fireball gets 0.1 here and its explosion
// module gets the 3, while the bolts use the 3 themselves.
SpellProjectileParams ParamsOf(const SpellProjectileProgression& row, float damage, bool explodes) {
    SpellProjectileParams params;
    params.damage = damage;
    params.damageRadius = explodes ? FireballDamageRadius : row.damageRadius;
    params.flySpeed = row.flySpeed;
    params.penetrations = row.penetrations;
    return params;
}

// The row gives its radius for the fall, and that becomes the spell's damageRadius.
IceBlockParams ParamsOf(const IceBlockProgression& row, float damage, float fallDamage) {
    IceBlockParams params;
    params.damage = damage;
    params.fallDamage = fallDamage;
    params.damageRadius = row.fallDamageRadius;
    params.damageCooldown = row.damageCooldown;
    params.lifeDuration = row.lifeDuration;
    params.slowPercent01 = row.slowPercent01;
    return params;
}

WindSpellParams ParamsOf(const WindProgression& row, float damage) {
    WindSpellParams params;
    params.damage = damage;
    params.lifeTime = row.lifeTime;
    params.speed = row.speed;
    params.damageCooldown = row.damageCooldown;
    params.distancePerSecond = row.distancePerSecond;
    params.pushZoneDistance = row.pushZoneDistance;
    params.pushZoneWidth = row.pushZoneWidth;
    params.maxMoveSpeed = row.maxMoveSpeed;
    params.maxMoveSpeedDistance = row.maxMoveSpeedDistance;
    return params;
}

// The detection range becomes maxDistance, which the spell measures both from the blade and from
// the spawn point.
KatanaSpellParams ParamsOf(const KatanaProgression& row, float damage) {
    KatanaSpellParams params;
    params.damage = damage;
    params.lifeTime = row.lifeTime;
    params.speed = row.moveSpeed;
    params.maxDistance = row.maxTargetDetectionRange;
    return params;
}

BeamParams ParamsOf(const BeamProgression& row, float damage) {
    BeamParams params;
    params.damage = damage;
    params.damageCooldown = row.damageCooldown;
    params.lifeDuration = row.lifeTime;
    return params;
}

// fallDamage is the caller's second damage, as for the ice block.
SpikyLogParams ParamsOf(const SpikyLogProgression& row, float damage, float fallDamage) {
    SpikyLogParams params;
    params.damage = damage;
    params.fallDamage = fallDamage;
    params.damageCooldown = row.damageCooldown;
    params.speed = row.speed;
    return params;
}

// The chance is in percent, from 0 to 100, and not a fraction.
StunModuleData Stun(int chance, float duration) {
    StunModuleData data;
    data.stunChance = chance;
    data.stunDuration = duration;
    return data;
}

// Works for a row that has pushDistancePerSecond and pushSeconds; the projectile and log rows are
// used with it.
template <class Row>
DisplacementModuleData Push(const Row& row) {
    DisplacementModuleData data;
    data.pushDistancePerSecond = row.pushDistancePerSecond;
    data.seconds = row.pushSeconds;
    return data;
}

// Takes the radius that ParamsOf withholds from a fireball. The 100 percent is fixed here, not
// read from the row.
ExplosionModuleData Explosion(const SpellProjectileProgression& row) {
    ExplosionModuleData data(battlefield::DamageType::Fire);
    data.explosionRadius = row.damageRadius;
    data.explosionDamagePercents = 100;
    return data;
}

InstantKillModuleData InstantKill(const BeamProgression& row) {
    InstantKillModuleData data;
    data.chancePercents = row.instantKillChancePercents;
    return data;
}

}  // namespace

ENGINE_REGISTER(SpellFactory)

std::shared_ptr<SpellBase> SpellFactory::CreateSpell(engine::Ref<SpellConfig> config,
                                                     engine::Ref<SpellProgression> progression,
                                                     float baseDamage, float secondDamage) const {
    using enum boot::SpellId;
    // Every known spell takes something from these links, so a spell can be created only while the
    // core context and its level exist.
    const engine::Ref<battlefield::LevelViewLinks> level =
        boot::CoreGameContext::Instance()->LevelViewLinks();
    switch (config->id) {
        case Thunderbolt:
            return std::make_shared<ThunderboltSpell>(
                level->TowerView(), spellViewProvider, config, damageConfig,
                ParamsOf(*progression.Cast<ThunderboltProgression>(), baseDamage));
        case Fireball:
        case MagicBolt:
        case IceBolt:
            // One shooter class serves all three; the last argument marks the fireball, the one
            // that explodes.
            return std::make_shared<SpellProjectileShooter>(
                level->TowerView(), spellViewProvider, config, damageConfig,
                ParamsOf(*progression.Cast<SpellProjectileProgression>(), baseDamage,
                         config->id == Fireball));
        // Here secondDamage is the damage of the fall. Only this spell and the log use it.
        case IceBlock:
            return std::make_shared<IceBlockSpell>(
                level->TowerView(), spellViewProvider, boot::CoreGameContext::Instance()->EffectProvider(),
                config, damageConfig,
                ParamsOf(*progression.Cast<IceBlockProgression>(), baseDamage, secondDamage));
        // The spawn point is passed as a transform, so the spell can read it anew at each cast,
        // while the left and right positions are read once, now.
        case Wind:
            return std::make_shared<WindMovingSpell>(
                spellViewProvider, config, ParamsOf(*progression.Cast<WindProgression>(), baseDamage),
                level->MovingSpellSpawnPoint(), level->WindLeftPosition()->Position(),
                level->WindRightPosition()->Position());
        case Katana:
            // Gets no damageConfig: the katana's view has its own and works out the damage by
            // distance itself.
            return std::make_shared<KatanaMovingSpell>(
                targetProviderFactory->CreateTargetProvider(Katana), spellViewProvider, config,
                ParamsOf(*progression.Cast<KatanaProgression>(), baseDamage), level->MovingSpellSpawnPoint());
        // Both ends are read as positions at creation, as for the wind.
        case Beam:
            return std::make_shared<BeamSpell>(level->TowerView(), spellViewProvider, config, damageConfig,
                                               ParamsOf(*progression.Cast<BeamProgression>(), baseDamage),
                                               level->BeamLeftPosition()->Position(),
                                               level->BeamRightPosition()->Position());
        case SpikyLog:
            return std::make_shared<SpikyLogSpell>(
                level->TowerView(), spellViewProvider, config, damageConfig,
                ParamsOf(*progression.Cast<SpikyLogProgression>(), baseDamage, secondDamage),
                level->SpikyLogLeftPosition()->Position(), level->SpikyLogRightPosition()->Position());
        default:
            throw engine::ArgumentOutOfRangeError("config");
    }
}

std::vector<std::shared_ptr<SpellModule>> SpellFactory::CreateSpellModules(
    IModuleProvider& moduleProvider, engine::Ref<SpellConfig> config,
    engine::Ref<SpellProgression> progression) const {
    using enum boot::SpellId;
    // Makes a module under the spell's own id. It captures by reference, and is used only within
    // this call.
    const auto create = [&](const ModuleData& data) {
        return moduleFactory->Create(data, config->id, moduleProvider);
    };
    switch (config->id) {
        case Thunderbolt: {
            const auto row = progression.Cast<ThunderboltProgression>();
            return {create(Stun(row->stunChance, row->stunDuration))};
        }
        case Fireball: {
            const auto row = progression.Cast<SpellProjectileProgression>();
            const std::shared_ptr<SpellModule> explosion = create(Explosion(*row));
            // The push is put inside the explosion and not returned beside it, so the caller gets
            // a single module for the fireball.
            explosion->TryToAddInnerModule(ModuleType::Explosion, create(Push(*row)));
            return {explosion};
        }
        case IceBlock:
            // The chance is fixed at 100; only the duration comes from the row.
            return {create(Stun(100, progression.Cast<IceBlockProgression>()->stunDuration))};
        case MagicBolt:
        case IceBolt: {
            // Their push looks like the fireball's.
            const auto row = progression.Cast<SpellProjectileProgression>();
            // Goes past `create`, which would pass the bolt's own id.
            return {moduleFactory->Create(Push(*row), Fireball, moduleProvider)};
        }
        case Beam:
            return {create(InstantKill(*progression.Cast<BeamProgression>()))};
        // Stun and push are returned side by side here, neither inside the other.
        case SpikyLog: {
            const auto row = progression.Cast<SpikyLogProgression>();
            return {create(Stun(row->stunChancePercents, row->stunDuration)), create(Push(*row))};
        }
        // Wind and katana end here: they have no built-in modules, which is no error.
        default:
            return {};
    }
}

}  // namespace casting
