/*
 * Checks how long match data and the time scale last across scenes, and how bots get their names.
 * The match data provider survives ClearScene until the match is marked as over, and Instance
 * gives the newest provider still alive or throws when there is none.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/World.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Battlefield/MatchData/NicknamesProvider.h"
#include "Game/Boot/GameData/GameState.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Support/EngineTest.h"

using namespace battlefield;
using namespace testing;

namespace {

class MatchData : public support::EngineTest {
protected:
    static void UnloadScene() { engine::Single<engine::World>().ClearScene(); }
};

TEST_F(MatchData, OutlivesScenesUntilTheMatchIsOver) {
    MatchDataProvider::Create().SetUpMatchData({.Health = 120});
    UnloadScene();
    // Marking the match as over removes nothing by itself; the data stays readable until the next
    // unload.
    MatchDataProvider::Instance().SetMatchOvered();
    Step();
    EXPECT_EQ(MatchDataProvider::Instance().MatchData()->Health, 120);

    UnloadScene();
    EXPECT_FALSE(MatchDataProvider::IsExist());
    EXPECT_THAT(MatchDataProvider::Instance, ThrowsMessage<engine::Error>(StrEq("No MatchService found")));
}

TEST_F(MatchData, TheNewestProviderCountsWhileItLives) {
    MatchDataProvider::Create().SetUpMatchData({.Health = 1});
    MatchDataProvider::Create().SetUpMatchData({.Health = 2});
    EXPECT_EQ(MatchDataProvider::Instance().MatchData()->Health, 2);
    // Once the newest is gone, the earlier provider counts again with its own data.
    MatchDataProvider::Instance().Owner().Destroy();
    Step();
    EXPECT_EQ(MatchDataProvider::Instance().MatchData()->Health, 1);
}

TEST_F(MatchData, TheChosenSpeedOutlastsAPauseButNotTheMatch) {
    const auto context = engine::SceneObject::Create("Context")->Add<boot::CoreGameContext>();
    TimeScaleStateHolder& speed = context->GameState().TimeScaleStateHolder;
    speed.SetTimeScale(2);
    speed.Pause();
    EXPECT_EQ(engine::Time::Scale(), 0);
    speed.Resume();
    EXPECT_EQ(engine::Time::Scale(), 2);
    // The chosen scale belongs to the context in the scene, so unloading puts the global scale
    // back to 1.
    UnloadScene();
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(MatchData, BotsAreNamedFromTheListOrByNumber) {
    AddFile("names.txt", "Ash\nElm\n");
    AddFile("Names.json", R"({"type": "battlefield::NicknamesProvider", "textAsset": "names.txt"})");
    const auto provider = engine::LoadAsset<NicknamesProvider>("Names.json");
    std::vector<std::string> names;
    // A hundred draws give both names and the numbered form ample chance to turn up. An empty name
    // from the file's last line break would fail the check on each.
    for (int i = 0; i < 100; ++i) {
        names.push_back(provider->GenerateNicknameForBot());
    }
    const auto isNumbered = MatchesRegex("Player[1-9][0-9]{3}");
    EXPECT_THAT(names, Each(AnyOf("Ash", "Elm", isNumbered)));
    EXPECT_THAT(names, AllOf(Contains("Ash"), Contains("Elm"), Contains(isNumbered)));
}

}  // namespace
