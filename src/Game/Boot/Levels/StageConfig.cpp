/*
 * Gathers the enemies of a stage from its waves, and fills in the settings of a stage in one call.
 */
#include "Game/Boot/Levels/StageConfig.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Tutorial/Scenario/ScenarioConfig.h"

namespace boot {

ENGINE_REGISTER(StageConfig)

std::vector<battlefield::EnemyVariant> StageConfig::CalculateAllEnemyOnStage() const {
    // All waves add to this one list, so that a variant from an earlier wave can be recognized.
    // Waves with A, B and then B, C give A, B, C.
    std::vector<battlefield::EnemyVariant> variants;
    for (const engine::Ref<battlefield::WaveConfig>& wave : waves) {
        wave->AddEnemiesTo(variants);
    }
    return variants;
}

// Leaves `waves` and `skipDoubleReward` as they are; the waves are set by the other overload. The
// scenario may be empty, as `startScenario` is an optional link.
void StageConfig::Editor_Setup(std::string newTitle, int number, std::string id, BestThanPlayers percents,
                               DifficultySettings difficulty, bool needTypeText, std::string typeText,
                               battlefield::LevelViewTemplateVariant levelView,
                               battlefield::StageMiniatureVariant miniature, bool tutorial,
                               engine::Ref<tutorial::ScenarioConfig> scenario) {
    title = std::move(newTitle);
    stageNumber = number;
    stageId = std::move(id);
    bestThanPlayers = percents;
    difficultySettings = difficulty;
    needStageTypeText = needTypeText;
    stageTypeText = std::move(typeText);
    levelViewTemplateVariant = levelView;
    stageMiniatureVariant = miniature;
    isTutorial = tutorial;
    startScenario = scenario;
}

}  // namespace boot
