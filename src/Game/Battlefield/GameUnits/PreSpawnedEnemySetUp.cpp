/*
 * Gathers the enemies standing in the scene when the game launches and sends them to fight in
 * random groups with short pauses between. OnGameLaunched completes the list; SetUpInBursts then
 * deals it out, hands each enemy to the holder and sets it off.
 */
#include "Game/Battlefield/GameUnits/PreSpawnedEnemySetUp.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Flow/Initializations/LevelStartup.h"

namespace battlefield {

ENGINE_REGISTER(PreSpawnedEnemySetUp, &PreSpawnedEnemySetUp::OnGameLaunched)

void PreSpawnedEnemySetUp::WhenEnabled() {
    if (const engine::Ref<flow::LevelStartup> startup = boot::CoreGameContext::Instance()->LevelStartup()) {
        startup->gameLaunched.SubscribeWhileEnabled(this, &PreSpawnedEnemySetUp::OnGameLaunched);
    }
}

void PreSpawnedEnemySetUp::OnGameLaunched() {
    if (autoFindOnGameLaunch) {
        for (const engine::Ref<Enemy>& enemy : engine::FindAllInScene<Enemy>()) {
            // One that came from a pool has been set up by the holder.
            if (!enemy->IsTaken() && !engine::Contains(preSpawnedEnemyOnScene, enemy)) {
                // The list can already hold enemies from the component's settings, and a second
                // entry would set the same enemy up twice.
                preSpawnedEnemyOnScene.push_back(enemy);
            }
        }
    }
    if (!preSpawnedEnemyOnScene.empty()) {
        Start(SetUpInBursts());
    }
}

engine::Routine PreSpawnedEnemySetUp::SetUpInBursts() {
    // At least one burst, so that Pick has something to choose from when delayCount is 0 or less.
    std::vector<std::vector<engine::Ref<Enemy>>> bursts(std::max(delayCount, 1));
    for (const engine::Ref<Enemy>& enemy : preSpawnedEnemyOnScene) {
        // The random choice makes the bursts uneven, and some can stay empty; an empty one still
        // takes its pause.
        engine::GameRandom().Pick(bursts).push_back(enemy);
    }
    for (const auto& burst : bursts) {
        for (const engine::Ref<Enemy>& enemy : burst) {
            boot::CoreGameContext::Instance()->EnemyHolder()->AddPreSpawnedEnemy(enemy);
            enemy->GoToFight();
        }
        // With the default settings the five pauses come to between 0.15 and 0.5 seconds,
        // including the one after the last burst.
        co_await engine::Seconds(engine::GameRandom().Range(minDelay, maxDelay));
    }
}

}  // namespace battlefield
