#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/Curve.h"
#include "Game/Battlefield/GameUnits/EnemyVariant.h"

namespace battlefield {

/// A stretch of a wave's spawning phase. Its times count from the start of that phase.
struct SubWave {
    virtual ~SubWave() = default;

    virtual int GetCount() const = 0;
    virtual EnemyVariant GetEnemyVariant() const = 0;
    virtual int GetCustomHealth() const = 0;

    float startTimeSeconds = 0;
    float endTimeSeconds = 0;
    std::string tag;  // given to its units, so that a scenario can find them

    ENGINE_FIELDS(SubWave, startTimeSeconds, endTimeSeconds, tag)
};

/// A number of enemies of one kind, which come thick where the intensity curve is high.
struct EnemySubWave final : SubWave {
    int GetCount() const override { return GetEnemiesCount(); }
    EnemyVariant GetEnemyVariant() const override { return enemyVariant; }
    int GetCustomHealth() const override { return bossHealth; }

    /// All that it puts on the field, with the units that slimes split into.
    int GetEnemiesCount() const;
    float Duration() const { return endTimeSeconds - startTimeSeconds; }

    void Setup(EnemyVariant variant, int count, float startTime, float endTime,
               std::vector<engine::Keyframe> keys, int bossHealthValue);

    EnemyVariant enemyVariant{};
    int targetCount = 1;
    int bossHealth = 0;  // 0 or less leaves a boss the health of its config
    engine::Curve spawnIntensity = engine::Curve::Constant(1);  // over 0..1
    engine::Curve debugFrequencyCurve;                          // for authoring tools only

    ENGINE_FIELDS(EnemySubWave, enemyVariant, targetCount, bossHealth, spawnIntensity, debugFrequencyCurve)
};

}  // namespace battlefield
