/*
 * Rebuilds the enemy icons of a stage: it empties the container, looks up the config of each
 * variant that the stage lists and creates an icon from the template.
 */
#include "Game/Flow/UIScripts/Stages/StageMobsPreview.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/GameUnits/EnemyConfig.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Flow/UIScripts/Stages/EnemyIcon.h"

namespace flow {

ENGINE_REGISTER(StageMobsPreview)

void StageMobsPreview::Refresh(const boot::StageConfig& stage) {
    engine::Guarded([&] {
        // Icons of an earlier stage would otherwise stay beside the new ones.
        content->DestroyChildren();
        for (const battlefield::EnemyVariant variant : stage.CalculateAllEnemyOnStage()) {
            const engine::Ref<battlefield::EnemyConfig> enemy =
                enemiesCollectionConfig->GetEnemyConfig(variant);
            // A missing config is logged, while a special enemy or one without an icon is left out
            // silently.
            if (!enemy) {
                common::Logger::LogError(this, "Enemy config is null");
            } else if (!enemy->isSpecial && enemy->icon) {
                enemyIconTemplate.Instantiate(content)->Setup(enemy->icon);
            }
        }
    });
}

}  // namespace flow
