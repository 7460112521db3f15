#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace battlefield {

class Enemy;

/// Sends the enemies that a level has placed by hand to fight, in a few bursts so that they fall out of step.
class PreSpawnedEnemySetUp final : public engine::Component {
public:
    void OnGameLaunched();

private:
    void WhenEnabled() override;
    engine::Routine SetUpInBursts();

    std::vector<engine::Ref<Enemy>> preSpawnedEnemyOnScene;
    bool autoFindOnGameLaunch = true;
    int delayCount = 5;      // bursts
    float minDelay = 0.03f;  // seconds after each
    float maxDelay = 0.1f;

    ENGINE_FIELDS(PreSpawnedEnemySetUp, preSpawnedEnemyOnScene, autoFindOnGameLaunch, delayCount, minDelay,
                  maxDelay)
};

}  // namespace battlefield
