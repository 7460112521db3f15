/*
 * Registers the asset types that describe projectiles; their data and field lists stand with the
 * classes.
 */
#include "Game/Casting/AutoTower/Projectiles/ProjectileConfig.h"

#include "Engine/Assets/Register.h"
#include "Game/Casting/AutoTower/Projectiles/SpellProjectileView.h"

namespace casting {

ENGINE_REGISTER(ProjectileConfig)
ENGINE_REGISTER(BounceProjectileConfig)
ENGINE_REGISTER(ProjectilesCollectionConfig)

}  // namespace casting
