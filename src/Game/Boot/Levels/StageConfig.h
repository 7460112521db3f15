#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Math.h"
#include "Game/Battlefield/LevelViews/LevelViewVariants.h"
#include "Game/Battlefield/Waves/WaveConfig.h"
#include "Game/Boot/Levels/DifficultySettings.h"

namespace tutorial {
class ScenarioConfig;
}  // namespace tutorial

namespace boot {

/// One stage of the campaign: its names, its look, its difficulty and its waves.
class StageConfig final : public engine::Asset {
public:
    /// The share of other players, in percent, that the result screen says the player has beaten.
    struct BestThanPlayers {
        int x = 50;  // with no wave passed
        int y = 50;  // after a win

        ENGINE_FIELDS(BestThanPlayers, x, y)
    };

    /// Each variant of the waves once, in the order they first appear.
    std::vector<battlefield::EnemyVariant> CalculateAllEnemyOnStage() const;

    void Editor_Setup(std::string newTitle, int number, std::string id, BestThanPlayers percents,
                      DifficultySettings difficulty, bool needTypeText, std::string typeText,
                      battlefield::LevelViewTemplateVariant levelView,
                      battlefield::StageMiniatureVariant miniature, bool tutorial,
                      engine::Ref<tutorial::ScenarioConfig> scenario);
    void Editor_Setup(std::vector<engine::Ref<battlefield::WaveConfig>> newWaves) {
        waves = std::move(newWaves);
    }

    std::string title;
    battlefield::LevelViewTemplateVariant levelViewTemplateVariant{};
    battlefield::StageMiniatureVariant stageMiniatureVariant{};
    int stageNumber = 0;
    std::string stageId;  // names the stage in analytics and saves
    std::string stageTypeText;
    bool needStageTypeText = false;
    BestThanPlayers bestThanPlayers;
    DifficultySettings difficultySettings;
    bool skipDoubleReward = false;
    std::vector<engine::Ref<battlefield::WaveConfig>> waves;
    engine::OptionalRef<tutorial::ScenarioConfig> startScenario;
    bool isTutorial = false;

    ENGINE_FIELDS(StageConfig, title, levelViewTemplateVariant, stageMiniatureVariant, stageNumber, stageId,
                  stageTypeText, needStageTypeText, bestThanPlayers, difficultySettings, skipDoubleReward,
                  waves, startScenario, isTutorial)
};

}  // namespace boot
