#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Battlefield/GameUnits/EnemyVariant.h"

namespace battlefield {
class EnemiesCollectionConfig;
class EnemyConfig;
}  // namespace battlefield

namespace flow {

class EnemyInfoLine;

/// Gives each kind of enemy a line, and reuses its lines from one stage to the next.
class EnemyInfoList final : public engine::Component {
public:
    /// Leaves out bosses and unknown kinds.
    void SetUp(const std::vector<battlefield::EnemyVariant>& enemies);
    void SetUp(std::vector<engine::Ref<battlefield::EnemyConfig>> enemies);
    EnemyInfoLine& GetOrCreateLine(int index);

    void Debug_SpawnAll();

private:
    engine::Ref<battlefield::EnemiesCollectionConfig> config;
    engine::Template<EnemyInfoLine> linePrefab;
    engine::Ref<engine::SceneObject> linesParent;
    std::vector<engine::Ref<EnemyInfoLine>> _spawnedLines;

    ENGINE_FIELDS(EnemyInfoList, config, linePrefab, linesParent)
};

}  // namespace flow
