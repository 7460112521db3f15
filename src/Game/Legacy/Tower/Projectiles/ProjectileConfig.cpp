/*
 * Registers the asset types for a plain projectile, a bouncing one and their collection.
 */
#include "Game/Legacy/Tower/Projectiles/ProjectileConfig.h"

#include "Engine/Assets/Register.h"
#include "Game/Legacy/Tower/Projectiles/Projectile.h"

namespace legacy {

ENGINE_REGISTER(ProjectileConfig)
ENGINE_REGISTER(BounceProjectileConfig)
ENGINE_REGISTER(ProjectilesCollectionConfig)

}  // namespace legacy
