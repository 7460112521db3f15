#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/Storage/CoroutineHandler.h"
#include "Support/GameTest.h"

using namespace boot;

namespace {

class SavedGame : public support::GameTest {
protected:
    SavedGame() {
        AddFile("dev/Bare.json", R"({"objects": []})");
        options.scene = "Bare";
    }

    GameDataService& LoadData() {
        GameDataService& data = GameDataService::Instance();
        CoroutineHandler::StartRoutine(data.Initialize());
        Until([&] { return data.IsInitialized(); }, "the player data");
        return data;
    }
};

TEST_F(SavedGame, APreparedSaveIsPlantedOnceAndASaveBegunJustBeforeQuittingReachesTheDisk) {
    PlantSaveFile("after-tutorial");
    Launch();
    PlayerModel& player = LoadData().Player();
    EXPECT_TRUE(player.IsTutorialComplete());
    player.SetNickName("Renamed");
    CoroutineHandler::StartRoutine(player.ApplyChanges());

    Restart();
    EXPECT_EQ(LoadData().Player().Nickname(), "Renamed");
}

}  // namespace
