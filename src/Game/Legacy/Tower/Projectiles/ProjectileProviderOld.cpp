/*
 * Hands out the old tower's projectiles from one pool per variant, where `CreateOrGet` turns a
 * failure inside its guard into an empty link that callers must test, while `GetPool` called
 * directly lets the exception out.
 */
#include "Game/Legacy/Tower/Projectiles/ProjectileProviderOld.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Legacy/Tower/Projectiles/Projectile.h"

namespace legacy {

ENGINE_REGISTER(ProjectileProviderOld)

engine::Ref<Projectile> ProjectileProviderOld::CreateOrGet(ProjectileVariantOld variant) {
    return engine::GuardedOr(nullptr, [&] {
        const engine::Ref<Projectile> projectile = GetPool(variant).GetObject().Cast<Projectile>();
        projectile->Owner().SetParent(projectileContainer);
        return projectile;
    });
}

common::ObjectsPool& ProjectileProviderOld::GetPool(ProjectileVariantOld variant) {
    if (common::ObjectsPool* pool = _objectsPools.Find(variant)) {
        return *pool;
    }
    const auto* config = engine::FindIf(projectilesCollection->projectiles, [&](const auto& projectile) {
        return projectile->variant == variant;
    });
    // Checked before the pool is added, so a variant that fails leaves no entry behind and is
    // looked up afresh next time.
    if (!config || !(*config)->prefab) {
        throw engine::ArgumentNullError("prefab", "Prefab is null: " + engine::KeyText(variant));
    }
    return _objectsPools.Add(variant, (*config)->prefab);
}

}  // namespace legacy
