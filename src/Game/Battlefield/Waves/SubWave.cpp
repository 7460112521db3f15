/*
 * Describes one group of enemies within a wave and tells how many it adds up to.
 */
#include "Game/Battlefield/Waves/SubWave.h"

namespace battlefield {

int EnemySubWave::GetEnemiesCount() const {
    switch (enemyVariant) {
        case EnemyVariant::SlimeBig:
            // A big slime counts as itself, 2 and 4 more, so a targetCount of 3 gives 21. Three
            // normal ones give 9.
            return targetCount * (1 + 2 + 4);
        case EnemyVariant::SlimeNormal:
            return targetCount * (1 + 2);
        default:
            return targetCount;
    }
}

void EnemySubWave::Setup(EnemyVariant variant, int count, float startTime, float endTime,
                         std::vector<engine::Keyframe> keys, int bossHealthValue) {
    enemyVariant = variant;
    targetCount = count;
    startTimeSeconds = startTime;
    endTimeSeconds = endTime;
    // The keys come by value and are moved on, which spares a second copy.
    spawnIntensity = engine::Curve(std::move(keys));
    bossHealth = bossHealthValue;
}

}  // namespace battlefield
