/*
 * Brings an enemy onto the field or redirects those already there, looking up positions by anchor
 * type in SceneAnchorService. Both steps complete within Launch, without waiting for movement. The
 * tag given at spawning is what a later move step uses to pick its enemies.
 */
#include "Game/Tutorial/Scenario/Actions/EnemyActions.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Tutorial/Scenario/Anchors/SceneAnchor.h"

namespace tutorial {

ENGINE_REGISTER(SpawnEnemyActionConfig)
ENGINE_REGISTER(MoveEnemiesActionConfig)

void SpawnEnemyAction::Launch() {
    const auto find = [this](SceneAnchorType type) {
        const engine::Ref<ISceneAnchor> anchor = SceneAnchorService::Instance().Find(type);
        if (!anchor) {
            common::Logger::LogError(
                this, engine::Format("Failed to get scene anchor: {0}. Auto go to fight.", type));
        }
        return anchor;
    };
    OnStart.Raise();
    // A null start means either that a random position was asked for, which logs nothing, or that
    // the anchor is missing, which find has logged. Both take the holder's random spawn position.
    const engine::Ref<ISceneAnchor> start =
        _config->useRandomPosition ? nullptr : find(_config->spawnPosition);
    const engine::Vec3 position =
        start ? start->GetTransform().Position() : _enemyHolder->GetRandomSpawnPosition();
    const engine::Ref<battlefield::Enemy> enemy =
        _enemyHolder->Spawn(_config->enemyVariant, position, _config->enemyTag);
    // Without goToPosition no lookup is made, so going to fight is then logged as no error.
    if (const engine::Ref<ISceneAnchor> target =
            _config->goToPosition ? find(_config->targetPosition) : nullptr) {
        enemy->GoToPosition(target->GetTransform().Position());
    } else {
        enemy->GoToFight();
    }
    OnComplete.Raise();
}

void MoveEnemiesAction::Launch() {
    engine::Guarded([this] {
        OnStart.Raise();
        const engine::Ref<ISceneAnchor> anchor = SceneAnchorService::Instance().Find(_config->sceneAnchor);
        if (!anchor) {
            // The throw skips the loop, so no enemy is moved; OnComplete is raised outside the
            // guarded block.
            throw engine::ArgumentOutOfRangeError("anchor");
        }
        for (const engine::Ref<battlefield::Enemy>& enemy :
             _enemyHolder->GetEnemiesWithTag(_config->enemiesTag)) {
            enemy->GoToPosition(anchor->GetTransform().Position());
        }
    });
    OnComplete.Raise();
}

}  // namespace tutorial
