/*
 * Brings an enemy into the match at this component's position, with particles if it has any. The
 * enemy holder does the spawning and its result is handed back.
 */
#include "Game/Battlefield/GameUnits/Components/SpawnPont.h"

#include "Engine/Assets/Register.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Boot/Initializations/CoreGameContext.h"

namespace battlefield {

ENGINE_REGISTER(SpawnPont)

void SpawnPont::PlaySpawnAnimation() {
    if (particle) {
        particle->Play();
    }
}

engine::Ref<Enemy> SpawnPont::Spawn(EnemyVariant variant) {
    // The particles start before the holder is asked for the enemy.
    PlaySpawnAnimation();
    return boot::CoreGameContext::Instance()->EnemyHolder()->Spawn(variant, GetPosition(), "");
}

}  // namespace battlefield
