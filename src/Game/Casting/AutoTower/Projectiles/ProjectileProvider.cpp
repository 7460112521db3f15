/*
 * Finds the pool for a variant and takes a projectile from it. A pool is made from the
 * collection's config the first time its variant is asked for, and found by key from then on.
 */
#include "Game/Casting/AutoTower/Projectiles/ProjectileProvider.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Casting/AutoTower/Projectiles/ProjectileConfig.h"

namespace casting {

ENGINE_REGISTER(ProjectileProvider)

engine::Ref<SpellProjectileView> ProjectileProvider::CreateOrGet(ProjectileVariant projectileVariant,
                                                                 engine::Vec3 position) {
    // GetPool throws for a variant without a config; the guard turns that into the null result.
    return engine::GuardedOr(
        nullptr, [&] { return GetPool(projectileVariant).GetObject(position).As<SpellProjectileView>(); });
}

common::ObjectsPool& ProjectileProvider::GetPool(ProjectileVariant variant) {
    if (common::ObjectsPool* pool = _objectsPools.Find(variant)) {
        return *pool;
    }
    const auto* config = engine::FindIf(projectilesCollection->projectiles, [&](const auto& projectile) {
        return projectile->variant == variant;
    });
    // Nothing is added to the pools in this case, so each further request searches the collection
    // again.
    if (!config) {
        throw engine::ArgumentNullError("viewTemplate", "No view template for " + engine::EnumName(variant));
    }
    return _objectsPools.Add(variant, (*config)->viewTemplate, projectileContainer);
}

}  // namespace casting
