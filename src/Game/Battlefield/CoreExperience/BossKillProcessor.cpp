/*
 * Offers bonuses when a special enemy dies while the match is still on, by running the bonus
 * window's routine with the current wave number.
 */
#include "Game/Battlefield/CoreExperience/BossKillProcessor.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Battlefield/Waves/WaveLauncher.h"
#include "Game/Bonuses/Launchers/BonusWindowLauncher.h"
#include "Game/Flow/Initializations/LevelStartup.h"

namespace battlefield {

ENGINE_REGISTER(BossKillProcessor)

void BossKillProcessor::WhenCreated() {
    enemyHolder->EnemyDeadAction.Subscribe(this, &BossKillProcessor::OnEnemyDead);
}

void BossKillProcessor::OnEnemyDead(engine::Ref<Enemy> enemy) {
    if (enemy->IsSpecial() && !levelStartup->IsGameOver()) {
        // Another special kill may come while the last routine still runs; stopping that one first
        // leaves a single routine at a time.
        _bonusRoutine.Stop();
        _bonusRoutine = Start(
            bonusWindowLauncher->TryToShowBonuses(waveLauncher->CurrentWaveNumber(), /*isStart=*/false));
    }
}

}  // namespace battlefield
