/*
 * Launches a salvo of small projectiles from the point of a hit. `OnHit` checks that the module
 * may run, works out the damage of one missile and lets the fly pattern choose between enemies and
 * a fan. Both ways end in `Launch`, which fetches a projectile, sets it up and starts its flight.
 * All missiles of a module share its damage provider.
 */
#include "Game/Casting/AutoTower/Modules/SubMissileModule.h"

#include "Engine/Core/Log.h"
#include "Game/Battlefield/Damage/DamageProvider.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Casting/AutoTower/Projectiles/FlightHeight.h"
#include "Game/Casting/AutoTower/Projectiles/ProjectileProvider.h"
#include "Game/Casting/AutoTower/Targeting/ITargetProvider.h"
#include "Game/Casting/Tower/TowerView.h"
#include "Game/Common/Helpers/MathHelpers.h"

namespace casting {

namespace {

constexpr int MaxDetectedTargets = 10;
constexpr float UnlimitedRange = 2147483648.f;
constexpr float StarDegreesPerMissile = 10;

// Flattened before it is normalized, so a difference in height neither tilts the missile nor
// shortens the direction.
engine::Quat Heading(engine::Vec3 from, engine::Vec3 to) {
    return engine::LookRotation(engine::Normalized(engine::Flat(to - from)));
}

}  // namespace

SubMissileModule::SubMissileModule(ProjectileVariant projectileVariant,
                                   std::shared_ptr<ITargetProvider> targetProvider,
                                   engine::Ref<ProjectileProvider> projectileProvider,
                                   SubMissileModuleData data)
    : ModuleOf(std::move(data)),
      _projectileVariant(projectileVariant),
      _targetProvider(std::move(targetProvider)),
      _projectileProvider(projectileProvider),
      _damageProvider(std::make_shared<battlefield::RangeDamageProvider>(MaxDetectedTargets)) {}

engine::Routine SubMissileModule::OnHit(HitInfo hitInfo) {
    // With a `hitsLimit` of 2, the hits counted 1 and 2 launch a salvo and the third does not.
    if (CanLaunchModule(hitInfo) && hitInfo.SpellHitsCount <= Data().hitsLimit) {
        const float damage =
            common::MathHelpers::CalculatePercentsValue(hitInfo.Damage, Data().damagePercents);
        engine::Guarded([&] { LaunchSalvo(hitInfo.HitPosition->Position(), damage); });
    }
    co_return;
}

void SubMissileModule::LaunchSalvo(engine::Vec3 from, float damage) const {
    switch (Data().flyPattern) {
        case FlyPattern::Targeted:
            return LaunchToTargets(from, damage);
        case FlyPattern::Directional:
            return LaunchAsStar(Data().count, from, damage);
        default:
            // `Undefined` only has a meaning in a merge; a module whose own record holds it ends
            // up here.
            throw engine::ArgumentOutOfRangeError("flyPattern");
    }
}

void SubMissileModule::LaunchToTargets(engine::Vec3 from, float damage) const {
    const EnemyList targets = _targetProvider->GetTargets(Data().count, UnlimitedRange, from);
    for (const engine::Ref<battlefield::Enemy>& target : targets) {
        Launch(from, Heading(from, target->GetPosition()), damage);
    }
    // With a count of 5 and 3 targets found, 3 missiles fly at enemies and the other 2 as a star.
    const int spare = Data().count - engine::Count(targets);
    // Without targets `spare` equals the whole count, so a count of zero or less still reaches the
    // check in `LaunchAsStar` and throws.
    if (targets.empty() || spare > 0) {
        LaunchAsStar(spare, from, damage);
    }
}

void SubMissileModule::LaunchAsStar(int count, engine::Vec3 from, float damage) const {
    if (count <= 0) {
        throw engine::ArgumentOutOfRangeError("count");
    }
    // The middle of the fan continues the line from the tower through the hit.
    const engine::Quat awayFromMage = Heading(TowerView()->GetTransform().Position(), from);
    const float spread = count * StarDegreesPerMissile;
    for (int i = 0; i < count; ++i) {
        // The fan is centred on zero: 3 missiles spread over 30 degrees and fly at -15, 0 and 15,
        // while 2 fly at -10 and 10. A single missile goes straight, which also avoids dividing by
        // zero.
        const float angle = count == 1 ? 0 : i * (spread / (count - 1)) - spread * 0.5f;
        Launch(from, engine::FromYaw(angle) * awayFromMage, damage);
    }
}

void SubMissileModule::Launch(engine::Vec3 from, engine::Quat heading, float damage) const {
    SpellProjectileView& missile =
        *_projectileProvider->CreateOrGet(_projectileVariant, AtFlightHeight(from));
    // Has to come before the flight starts, since `Forward()` below reads the direction from this
    // rotation.
    missile.GetTransform().SetRotation(heading);
    missile.Setup(_damageProvider, damage, Data().damageRadius, Data().flySpeed, Data().penetrations);
    missile.SizeController().SetSizePercents(Data().viewSizePercents);
    missile.Start(missile.FlyToDirection(missile.GetTransform().Forward(), Data().penetrations, true));
}

engine::Ref<TowerView> SubMissileModule::TowerView() {
    return boot::CoreGameContext::Instance()->LevelViewLinks()->TowerView();
}

}  // namespace casting
