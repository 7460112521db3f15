/*
 * Checks the data that stages are built from: the difficulty arithmetic, the choice of a variant
 * by version, and the enemies derived from waves. One test loads a small collection planted before
 * the launch, another walks the shipped one, so wrong numbering in the shipped data fails here
 * too.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Game/Boot/Levels/StageCollectionConfig.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Support/GameTest.h"

using namespace boot;
using battlefield::EnemyVariant;

namespace {

using Stages = support::GameTest;

TEST(Difficulty, HealthGrowsByWaveButNotForBosses) {
    const DifficultySettings difficulty{.healthFactor = 1.5f, .waveHpUp = 0.1f};
    EXPECT_FLOAT_EQ(difficulty.CalculateHealthFactor(1, false), 1.5f);
    // Wave 1 adds nothing, so wave 3 counts two rises: 1.5 * (1 + 2 * 0.1) = 1.8. A boss drops
    // healthFactor as well and gets exactly 1.
    EXPECT_FLOAT_EQ(difficulty.CalculateHealthFactor(3, false), 1.8f);
    EXPECT_EQ(difficulty.CalculateHealthFactor(3, true), 1);
    // The mean of the three factors is 3.1 / 3 = 1.033, which gives 103 as a whole percentage.
    EXPECT_EQ((DifficultySettings{1, 1.2f, 0.9f}.GetTotalDifficulty()), 103);
}

TEST_F(Stages, AnUnknownVersionFallsBackToTheFirst) {
    AddFile("configs/Test.json", R"({"type": "boot::StageCollectionConfig", "stageCollectionVariants": [
        {"version": 7, "stages": [{"waves": [
            {"subWaves": [{"enemyVariant": "SlimeBig", "targetCount": 2}, {"enemyVariant": "Bat"}]},
            {"subWaves": [{"enemyVariant": "Bat"}]}]}]},
        {"version": 8}]})");
    Launch();
    const auto variant = engine::LoadAsset<StageCollectionConfig>("configs/Test.json")->GetStagesVariant();
    // Neither variant has version 0, so the first in the list, version 7, is taken.
    EXPECT_EQ(TakeErrors("Failed to get StagesVariant with id: 0. Enable default."), 1);
    const StageConfig& stage = *variant->stages.at(0);
    // Bat occurs in both waves but is listed once, in order of first appearance.
    EXPECT_THAT(stage.CalculateAllEnemyOnStage(),
                testing::ElementsAre(EnemyVariant::SlimeBig, EnemyVariant::Bat));
    // The Bat sub-wave counts although it gives no targetCount; SlimeBig alone would make 2.
    EXPECT_EQ(stage.waves[0]->EnemiesCount(), 15);
}

TEST_F(Stages, TheShippedOnesAreNumberedInOrderAndCanBePlayedToTheEnd) {
    Launch();
    int stageNumber = 0;  // the tutorial
    for (const auto& stage :
         engine::LoadAsset<StageCollectionConfig>("configs/stages/Stages.json")->GetStagesVariant()->stages) {
        SCOPED_TRACE(stage->stageId);
        EXPECT_EQ(stage->stageNumber, stageNumber++);
        // Waves count from 1, stages from 0. After the loop this equals the number of waves, so
        // minus 1 it is the index of the last.
        int waveNumber = 0;
        for (const auto& wave : stage->waves) {
            EXPECT_EQ(wave->waveNumber, ++waveNumber);
            EXPECT_GT(wave->EnemiesCount(), 0);
        }
        // A sub-wave's last enemies appear a frame or two after its end.
        EXPECT_GE(stage->waves.at(waveNumber - 1)->delayEnd, 1);
    }
}

}  // namespace
