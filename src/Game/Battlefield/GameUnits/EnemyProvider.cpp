/*
 * Serves enemies out of one object pool per variant. A request finds its pool, or builds it from
 * the variant's config on first use, and then takes an object from it.
 */
#include "Game/Battlefield/GameUnits/EnemyProvider.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/EnemyConfig.h"

namespace battlefield {

ENGINE_REGISTER(EnemyProvider)

engine::Ref<Enemy> EnemyProvider::CreateOrGet(EnemyVariant variant) {
    return engine::GuardedOr(nullptr, [&] { return GetPool(variant).GetObject().As<Enemy>(); });
}

common::ObjectsPool& EnemyProvider::GetPool(EnemyVariant variant) {
    if (common::ObjectsPool* pool = _enemyObjectsPools.Find(variant)) {
        return *pool;
    }
    // A lookup that fails here stores no pool, so the next request for the variant searches the
    // config again.
    const engine::Ref<EnemyConfig> config = enemiesCollection->GetEnemyConfig(variant);
    if (!config || !config->enemyTemplate) {
        throw engine::ArgumentNullError("enemyTemplate",
                                        "No template for the enemy " + engine::EnumName(variant) + ".");
    }
    return _enemyObjectsPools.Add(variant, config->enemyTemplate);
}

}  // namespace battlefield
