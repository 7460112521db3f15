#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Scene/Component.h"
#include "Game/Battlefield/GameUnits/EnemyVariant.h"
#include "Game/Boot/Levels/DifficultySettings.h"

namespace engine {
class Collider;
}

namespace battlefield {

class Enemy;
class EnemyProvider;
class IDamageProvider;
class WaveLauncher;

/// The live enemies of a match: spawns them, steps their behaviour and announces their deaths.
/// A spawned enemy waits for `GoToFight` or `GoToPosition`. A spawn that fails is logged and gives an empty
/// link.
class EnemyHolder final : public engine::Component {
public:
    EnemyHolder();

    /// In the spawn area: a boss at its centre, with `customHealth` if that is above 0; others anywhere.
    engine::Ref<Enemy> Spawn(EnemyVariant enemyVariant, int customHealth, const std::string& unitTag);
    engine::Ref<Enemy> Spawn(EnemyVariant enemyVariant, engine::Vec3 spawnPosition,
                             const std::string& unitTag);
    /// Sets up an enemy that the level has placed by hand.
    void AddPreSpawnedEnemy(engine::Ref<Enemy> enemy);

    engine::Vec3 GetRandomSpawnPosition();
    engine::Vec3 GetCenterPosition() const;

    int EnemiesOnScene() const { return engine::Count(_enemiesOnScene); }
    /// In the order of spawning. A copy, so enemies may die while it is walked.
    std::vector<engine::Ref<Enemy>> Enemies() const {
        return {_enemiesOnScene.begin(), _enemiesOnScene.end()};
    }
    std::vector<engine::Ref<Enemy>> GetEnemiesWithTag(const std::string& unitTag) const;

    /// Hits every enemy for all its health, and then those that split off them.
    void KillAll();

    /// Reaches only enemy objects that have not been used yet.
    void SetDifficultySettings(const boot::DifficultySettings& settings) { _difficultySettings = settings; }

    /// The nearest point of the castle collider straight ahead, or else of `defaultTarget`.
    static engine::Vec3 FindClosestTarget(const engine::Collider& defaultTarget, engine::Vec3 spawnPosition);

    engine::Event<engine::Ref<Enemy>> EnemySpawnAction;
    engine::Event<engine::Ref<Enemy>> EnemyDeadAction;

private:
    void WhenCreated() override;

    engine::Ref<Enemy> SpawnAt(EnemyVariant enemyVariant, std::optional<engine::Vec3> position,
                               int customHealth, const std::string& unitTag);
    engine::Ref<Enemy> CreateEnemy(EnemyVariant enemyVariant);
    void SetUpEnemy(engine::Ref<Enemy> enemy, engine::Vec3 spawnPosition, int customHealth,
                    const std::string& unitTag);
    void OnEnemyDead(engine::Ref<Enemy> enemy);
    engine::Routine Tick();

    engine::Ref<WaveLauncher> waveLauncher;
    engine::Ref<EnemyProvider> enemyProvider;
    engine::Ref<engine::SceneObject> enemiesContainer;
    engine::Random _random;
    std::list<engine::Ref<Enemy>> _enemiesOnScene;
    std::shared_ptr<IDamageProvider> _damageProvider;
    boot::DifficultySettings _difficultySettings;

    ENGINE_FIELDS(EnemyHolder, waveLauncher, enemyProvider, enemiesContainer)
};

}  // namespace battlefield
