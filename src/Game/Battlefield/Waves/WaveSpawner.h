#pragma once

#include <functional>

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/Waves/SubWave.h"

namespace battlefield {

/// Turns a sub-wave's intensity curve into requests for whole enemies, which add up to exactly its count.
class WaveSpawner final : public engine::Component {
public:
    using SpawnRequest = std::function<void(EnemyVariant variant, int count)>;

    engine::Routine SpawnSubWave(EnemySubWave subWave, SpawnRequest spawnRequestCallback);

    /// A curve with next to no area spawns nothing, with a warning.
    engine::Routine CurveEnemySpawner(EnemyVariant enemyVariant, engine::Curve curve, float waveDuration,
                                      int enemyToSpawnCount, SpawnRequest spawnRequestCallback);

    /// By the trapezoid rule.
    static float Integrate(const std::function<float(float)>& f, float xLow, float xHigh, int nSteps);
};

}  // namespace battlefield
