/*
 * Spreads a sub-wave's enemies over its time in proportion to a curve. Each frame adds the curve's
 * share for the time just passed to a running debt, and whole enemies are requested from it
 * through the callback. The caller does the actual spawning. Dividing by the curve's full area
 * makes only its shape matter: constant curves of 1 and 2 give the same result.
 */
#include "Game/Battlefield/Waves/WaveSpawner.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace battlefield {

ENGINE_REGISTER(WaveSpawner)

namespace {

constexpr int IntegrationSteps = 100;
constexpr float MinCurveArea = 0.01f;

// Edits a copy of the keys, as a negative intensity would take back enemies already owed.
engine::Curve WithoutNegativeKeys(const engine::Curve& curve) {
    std::vector<engine::Keyframe> keys = curve.Keys();
    for (engine::Keyframe& key : keys) {
        key.value = std::max(key.value, 0.f);
    }
    return engine::Curve(std::move(keys));
}

}  // namespace

// The arguments are held by value because the routine goes on over many frames, after its caller's
// own objects may be gone.
engine::Routine WaveSpawner::SpawnSubWave(EnemySubWave subWave, SpawnRequest spawnRequestCallback) {
    co_await engine::Seconds(subWave.startTimeSeconds);
    co_await CurveEnemySpawner(subWave.enemyVariant, subWave.spawnIntensity, subWave.Duration(),
                               subWave.targetCount, spawnRequestCallback);
}

engine::Routine WaveSpawner::CurveEnemySpawner(EnemyVariant enemyVariant, engine::Curve curve,
                                               float waveDuration, int enemyToSpawnCount,
                                               SpawnRequest spawnRequestCallback) {
    curve = WithoutNegativeKeys(curve);
    const auto areaBetween = [&](float from, float to) {
        return Integrate([&](float x) { return curve.Evaluate(x); }, from, to, IntegrationSteps);
    };
    const float area = areaBetween(0, 1);
    // The area is a divisor below, so a flat zero curve has to be turned away here.
    if (area <= MinCurveArea) {
        common::Logger::LogWarning(this, "Wrong Curve. Integral is too small");
        co_return;
    }

    float due = 0;  // enemies that the curve has called for and that have not come yet
    int left = enemyToSpawnCount;
    for (float time = 0; time < waveDuration && left > 0;) {
        const float step = engine::Time::Delta();
        // With a constant curve, 20 enemies, 10 seconds and frames of 0.1, each frame owes 0.2 of
        // an enemy, so one comes about every fifth frame.
        due += areaBetween((time - step) / waveDuration, time / waveDuration) / area *
               static_cast<float>(enemyToSpawnCount);
        if (int count = engine::FloorToInt(due); count > 0) {
            if (count > left) {
                engine::Log::Error(
                    engine::Format("Trying to spawn new enemies {0}. Total count more than expected: {1}, "
                                   "expected: {2}. Fixed new spawn count: {3}",
                                   count, enemyToSpawnCount - left + count, enemyToSpawnCount, left));
                count = left;
            }
            // The fraction is carried over: a debt of 2.7 requests 2 and keeps 0.7.
            due -= static_cast<float>(count);
            left -= count;
            spawnRequestCallback(enemyVariant, count);
        }
        time += step;
        co_await engine::NextFrame{};
    }
    // Rounding and the last frame can leave some over, and they come together here. A duration of
    // 0 skips the loop, so the whole count comes at once.
    if (left > 0) {
        spawnRequestCallback(enemyVariant, left);
    }
}

// The two ends weigh half and the points between them fully. For f(x) = x over 0 to 1 in 2 steps,
// 0.5 times (0.5 + 0.5) gives 0.5. The step count must be above 0.
float WaveSpawner::Integrate(const std::function<float(float)>& f, float xLow, float xHigh, int nSteps) {
    const float step = (xHigh - xLow) / static_cast<float>(nSteps);
    float sum = (f(xLow) + f(xHigh)) / 2;
    for (int i = 1; i < nSteps; ++i) {
        sum += f(xLow + static_cast<float>(i) * step);
    }
    return step * sum;
}

}  // namespace battlefield
