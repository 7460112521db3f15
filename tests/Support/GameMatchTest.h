#pragma once

#include "Drive/Player.h"
#include "Engine/Scene/World.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Battlefield/Waves/WaveLauncher.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Flow/Initializations/LevelStartup.h"
#include "Game/Flow/Launcher/GameLauncher.h"
#include "Support/GameTest.h"

namespace support {

/// The whole game with the shipped match scenes, on a test's own stages and past the tutorial. Of the main
/// screens it has only the services.
class MatchTest : public GameTest {
protected:
    MatchTest() {
        AddFile("scenes/Meta.json", R"({"objects": [{"name": "Router", "boot::SceneRouterController": {}},
                                                    {"template": "templates/meta/Services.json"}]})");
        PlantSaveFile("after-tutorial");
        SetStages({Stage(1)});
    }

    /// A stage whose waves wait for the test: the one skeleton of each is ten minutes away.
    static std::string Stage(int number, int waves = 10, std::string_view fields = R"("title": "Test")") {
        std::vector<std::string> list;
        for (int wave = 1; wave <= waves; ++wave) {
            list.push_back(
                fmt::format(R"({{"waveNumber": {}, "delayEnd": 1, "subWaves": [{{"enemyVariant": "Skeleton",
                                           "targetCount": 1, "startTimeSeconds": 600, "endTimeSeconds": 600}}]}})",
                            wave));
        }
        return fmt::format(
            R"({{"stageNumber": {0}, "stageId": "stage_{0}", "bestThanPlayers": {{"x": 10, "y": 60}},
                               "waves": [{1}], {2}}})",
            number, fmt::join(list, ","), fields);
    }

    void SetStages(const std::vector<std::string>& stages) {
        AddFile(
            "configs/stages/Stages.json",
            fmt::format(
                R"({{"type": "boot::StageCollectionConfig", "stageCollectionVariants": [{{"stages": [{}]}}]}})",
                fmt::join(stages, ",")));
    }

    /// Opens the main screens unless the game runs, and returns once the first wave has started.
    void StartMatch() {
        if (!IsRunning()) {
            Open("Meta");
        }
        Launcher().StartSinglePlayer();
        UntilScene("Core", 5);
        UntilWaves();
    }

    void UntilWaves() {
        Until([] { return Context().WaveLauncher()->IsWavesStarted(); }, "the waves", 5);
    }
    void Force(boot::MatchResult result) { Startup().Start(Startup().ForceResult(result)); }

    /// Picks the bonuses that come up meanwhile.
    void PlayUntilText(const std::string& text) {
        drive::Player(*this).PlayUntil([&] { return drive::Sees(text); }, "seeing " + text, 20);
    }

    static boot::GameDataService& Data() { return boot::GameDataService::Instance(); }
    static boot::CoreGameContext& Context() { return *boot::CoreGameContext::Instance(); }
    static flow::GameLauncher& Launcher() { return *engine::FindInScene<flow::GameLauncher>(); }
    static flow::LevelStartup& Startup() { return *Context().LevelStartup(); }
    static battlefield::Health& Castle() { return *Context().LevelViewLinks()->CastleHealth(); }
};

}  // namespace support
