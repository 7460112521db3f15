#pragma once

#include <string>

#include "Game/Battlefield/GameUnits/EnemyVariant.h"
#include "Game/Tutorial/Scenario/Anchors/AnchorTypes.h"
#include "Game/Tutorial/Scenario/ConfiguredAction.h"

namespace battlefield {
class EnemyHolder;
}

namespace tutorial {

class SpawnEnemyActionConfig final : public ScenarioActionConfig {
public:
    battlefield::EnemyVariant enemyVariant{};
    std::string enemyTag;  // by which later steps find it
    bool useRandomPosition = false;
    SceneAnchorType spawnPosition{};
    bool goToPosition = false;  // otherwise it goes for the castle
    SceneAnchorType targetPosition{};

    ENGINE_FIELDS(SpawnEnemyActionConfig, enemyVariant, enemyTag, useRandomPosition, spawnPosition,
                  goToPosition, targetPosition)
};

/// The step that brings one enemy onto the field. Without its anchors it appears anywhere and attacks.
class SpawnEnemyAction final : public ConfiguredAction<SpawnEnemyActionConfig> {
public:
    SpawnEnemyAction(const SpawnEnemyActionConfig& config, int index,
                     engine::Ref<battlefield::EnemyHolder> enemyHolder)
        : ConfiguredAction(config, index), _enemyHolder(enemyHolder) {}

    void Launch() override;

private:
    engine::Ref<battlefield::EnemyHolder> _enemyHolder;
};

class MoveEnemiesActionConfig final : public ScenarioActionConfig {
public:
    SceneAnchorType sceneAnchor{};
    std::string enemiesTag;

    ENGINE_FIELDS(MoveEnemiesActionConfig, sceneAnchor, enemiesTag)
};

/// The step that sends the enemies of a tag to an anchor. It does not wait for them to arrive.
class MoveEnemiesAction final : public ConfiguredAction<MoveEnemiesActionConfig> {
public:
    MoveEnemiesAction(const MoveEnemiesActionConfig& config, int index,
                      engine::Ref<battlefield::EnemyHolder> enemyHolder)
        : ConfiguredAction(config, index), _enemyHolder(enemyHolder) {}

    void Launch() override;

private:
    engine::Ref<battlefield::EnemyHolder> _enemyHolder;
};

}  // namespace tutorial
