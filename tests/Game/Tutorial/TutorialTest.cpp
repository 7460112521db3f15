// The shipped tutorial, played from an empty data folder.

#include <set>

#include "Drive/Monkey.h"
#include "Drive/Player.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/Storage/CoroutineHandler.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Flow/Initializations/LevelStartup.h"
#include "Game/Tutorial/Scenario/Actions/UIElementHardPointerAction.h"
#include "Game/Tutorial/Scenario/Mascot/MascotAction.h"
#include "Game/Tutorial/Scenario/ScenarioService.h"
#include "Support/GameTest.h"

using namespace tutorial;
using boot::ScenarioId;

namespace {

// Plays the tutorial with _player and records in _visited each step at which PlayToNewStep has
// stopped. That set belongs to the test and not to the game data, so it survives Restart() and a
// step that runs again afterwards does not count as new.
class Tutorial : public support::GameTest {
protected:
    static boot::GameDataService& Data() { return boot::GameDataService::Instance(); }

    static bool IsComplete() {
        using enum ScenarioId;
        return engine::Scenes::ActiveName() == "Meta" &&
               std::ranges::all_of(std::array{MainMetaScenario, SpellBookMetaScenario, ShopMetaScenario},
                                   [](ScenarioId id) { return Data().Player().IsScenarioComplete(id); });
    }

    /// The running steps as "Scenario/Step". Fails if two of them use the mascot or the pointer.
    static std::vector<std::string> RunningSteps() {
        std::vector<std::string> steps;
        // Counts hosts and not widgets: the || gives one bool per host, so a step adds 0 or 1. A
        // sum of 2 means that two scenarios want the player's attention at once.
        int shown = 0;
        for (const engine::Ref<ScenarioBase>& host : ScenarioService::Instance().Scenarios().Values()) {
            if (const engine::Ref<const ScenarioAction> step = host->CurrentAction()) {
                steps.push_back(host->ScenarioConfig()->AssetName() + "/" + step->Name());
                shown += step.As<const MascotAction>() || step.As<const UIElementHardPointerAction>();
            }
        }
        EXPECT_LE(shown, 1) << testing::PrintToString(steps);
        return steps;
    }

    /// Plays until the tutorial is complete, or until a step runs that it has not stopped at before.
    bool PlayToNewStep() {
        // insert() tells whether the name was missing and records it in the same go. any_of stops
        // at the first new name, so a second new step that runs at the same moment stays
        // unrecorded and can end the next call.
        const auto isNew = [this](const std::string& step) { return _visited.insert(step).second; };
        _player.PlayUntil([&] { return IsComplete() || std::ranges::any_of(RunningSteps(), isNew); },
                          "a new step", 900);
        return !IsComplete();
    }

    // Leaves _visited alone, so steps passed on the way here still count as new for PlayToNewStep.
    void PlayToStep(const std::string& step) {
        _player.PlayUntil([&] { return engine::Contains(RunningSteps(), step); }, "the step " + step, 300);
    }

    void PlayToTheEnd() {
        while (PlayToNewStep()) {
        }
    }

    // Looks at the results in the game data as well as the completion flag, so a tutorial that was
    // skipped through without its reward, card upgrade or purchase does not pass.
    void ExpectEveryLessonDone() {
        EXPECT_TRUE(Data().Player().IsTutorialComplete());
        EXPECT_EQ(Data().PlayerResources().GetLevelRewardState(2), boot::RewardCollectionState::Collected);
        EXPECT_GE(Data().CardProgress().GetCardProgress(boot::SpellId::MagicBolt).Level, 2);
        EXPECT_THAT(Record("products_data_1.1"), testing::HasSubstr("chest_small"));
    }

    drive::Player _player{*this};
    std::set<std::string> _visited;
};

TEST_F(Tutorial, ARestartAtEveryStepLeadsOnToCompletion) {
    Launch();
    while (PlayToNewStep()) {
        // The top-ups alone must pay for what the pointer asks.
        boot::PlayerResourcesModel& resources = Data().PlayerResources();
        // Empties every currency before the restart. The balances must be spent before
        // ApplyChanges() runs, and both must come before Restart().
        for (const boot::CurrencyType currency : engine::EnumValues<boot::CurrencyType>()) {
            resources.SpendCurrency(currency, resources.GetCurrencyBalance(currency));
        }
        boot::CoroutineHandler::StartRoutine(resources.ApplyChanges());
        Restart();
    }
    ExpectEveryLessonDone();
    for (const char* name :
         {"Opening", "FirstBonus", "OwnChoice", "Boss", "MainScreen", "SpellBook", "Shop"}) {
        const auto scenario =
            engine::LoadAsset<ScenarioConfig>(fmt::format("configs/tutorial/{}.json", name));
        for (const engine::Ref<ScenarioActionConfig>& step : scenario->scenarioActions) {
            // Requires a stop only at steps that show the mascot or the pointer; other configured
            // steps may be missing from _visited.
            if (step.As<MascotActionConfig>() || step.As<UIHardPointerConfig>()) {
                // The inner brackets build a std::string first; without them name + "/" would try
                // to add two pointers.
                EXPECT_THAT(_visited, testing::Contains(name + ("/" + step->actionName)));
            }
        }
    }
}

TEST_F(Tutorial, AMatchThatEndsInTheMiddleOfAStepStartsOver) {
    using enum boot::MatchResult;
    Launch();
    // The first pair is spelled out to give the list its element type, which the braced entries
    // then take on.
    for (const auto& [step, result] : {std::pair("Opening/ScoutsArrive", Lose),
                                       {"Opening/Scouts", GiveUp},
                                       {"Opening/Goal", Lose},
                                       {"Boss/Boss", GiveUp}}) {
        PlayToStep(step);
        const auto match = boot::CoreGameContext::Instance()->LevelStartup();
        match->Start(match->ForceResult(result));
        // Every outcome leads back to the first scenario, even from the Boss one, so each pass of
        // the loop begins at the same place.
        PlayToStep("Opening/Greeting");
        EXPECT_FALSE(Data().Player().IsTutorialComplete());
        // Catches a step that was cut off while it had time slowed or stopped.
        EXPECT_EQ(engine::Time::Scale(), 1);
    }
    // PlayToStep recorded nothing, so this run still stops at every new step from the beginning.
    PlayToTheEnd();
    ExpectEveryLessonDone();
}

struct TutorialScreens : Tutorial, testing::WithParamInterface<glm::ivec2> {};

TEST_P(TutorialScreens, RandomTouchesAtEveryStepLeadOnToCompletion) {
    // The screen height doubles as the seed. The three heights differ, so each screen also gets
    // its own run of touches. It is set before Launch().
    options.seed = GetParam().y;
    Allow("The advertisement has been closed");
    Launch();
    Resize(GetParam());
    while (PlayToNewStep()) {
        drive::PlayMonkey(*this, 4);
    }
    ExpectEveryLessonDone();
}

INSTANTIATE_TEST_SUITE_P(, TutorialScreens,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(540, 1200), glm::ivec2(768, 1024)));

}  // namespace
