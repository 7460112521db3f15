/*
 * Damages the enemies within a radius of the hit and passes the blast on as a new hit. The damage
 * is dealt first, so a missing view stops the inner modules but not the damage. They are also
 * skipped when the blast reaches nobody.
 */
#include "Game/Casting/AutoTower/Modules/ExplosionModule.h"

#include "Game/Battlefield/Effects/EffectVFXViewInstance.h"
#include "Game/Battlefield/GameUnits/EnemiesHelper.h"
#include "Game/Common/Helpers/MathHelpers.h"

namespace casting {

engine::Routine ExplosionModule::OnHit(HitInfo hitInfo) {
    if (!CanLaunchModule(hitInfo)) {
        co_return;
    }
    constexpr auto Type = battlefield::DamageType::Explosion;
    // A hit of 80 with explosionDamagePercents of 50 deals 40.
    const int damage = engine::RoundToInt(
        common::MathHelpers::CalculatePercentsValue(hitInfo.Damage, Data().explosionDamagePercents));
    const engine::Vec3 center = hitInfo.HitPosition->Position();
    const float radius = Data().explosionRadius;
    // The search goes by position alone; the enemies of the original hit are neither passed in nor
    // excluded.
    EnemyList enemies =
        battlefield::EnemiesHelper::DamageEnemies(*_damageProvider, center, radius, damage, Type);

    const ModuleVisual::View blast = _visual.ShowAt(center, *this);
    if (!blast) {
        co_return;
    }
    blast->GetTransform().SetLocalScale(radius);
    if (!enemies.empty()) {
        co_await SpellModule::OnHit(
            {std::move(enemies), hitInfo.HitPosition, static_cast<float>(damage), Type});
    }
}

}  // namespace casting
