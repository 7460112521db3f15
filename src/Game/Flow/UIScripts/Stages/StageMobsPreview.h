#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace battlefield {
class EnemiesCollectionConfig;
}  // namespace battlefield
namespace boot {
class StageConfig;
}  // namespace boot

namespace flow {

class EnemyIcon;

/// Shows each kind of enemy that a stage brings, except its bosses.
class StageMobsPreview final : public engine::Component {
public:
    void Refresh(const boot::StageConfig& stage);

private:
    engine::Template<EnemyIcon> enemyIconTemplate;
    engine::Ref<engine::SceneObject> content;
    engine::Ref<battlefield::EnemiesCollectionConfig> enemiesCollectionConfig;

    ENGINE_FIELDS(StageMobsPreview, enemyIconTemplate, content, enemiesCollectionConfig)
};

}  // namespace flow
