#pragma once

#include "Engine/Scene/Component.h"

namespace bonuses {
class BonusWindowLauncher;
}

namespace flow {
class LevelStartup;
}

namespace battlefield {

class Enemy;
class EnemyHolder;
class WaveLauncher;

/// Offers a bonus for a slain boss. Bosses that fall together earn one.
class BossKillProcessor final : public engine::Component {
private:
    void WhenCreated() override;
    void OnEnemyDead(engine::Ref<Enemy> enemy);

    engine::Ref<EnemyHolder> enemyHolder;
    engine::Ref<WaveLauncher> waveLauncher;
    engine::Ref<bonuses::BonusWindowLauncher> bonusWindowLauncher;
    engine::Ref<flow::LevelStartup> levelStartup;
    engine::RoutineHandle _bonusRoutine;

    ENGINE_FIELDS(BossKillProcessor, enemyHolder, waveLauncher, bonusWindowLauncher, levelStartup)
};

}  // namespace battlefield
