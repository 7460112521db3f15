/*
 * Plays matches from launch to the result screen and checks what is left behind: the stored
 * result, the stage's grade, the statistics, the save records and the visible texts. Most tests
 * open a battle with StartMatch, end it with Force, play until the result text shows, and then
 * read the models and records. Other tests prepare something first, such as a stage scenario,
 * start bonuses or debug match data, and check how the startup copes when a part is missing or
 * fails. Errors that a test provokes are taken with TakeErrors by a piece of their text.
 */
#include "Engine/Core/Time.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Bonuses/Configs/BonusData.h"
#include "Game/Bonuses/Launchers/BonusWindowLauncher.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Casting/AutoTower/AutoCaster.h"
#include "Game/Casting/AutoTower/Modules/ModuleData.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerBase.h"
#include "Game/Flow/Initializations/DebugPreconditions.h"
#include "Game/Flow/Initializations/LevelStartup.h"
#include "Game/Flow/Initializations/MatchResultEventChanel.h"
#include "Game/Flow/UIScripts/WaveView.h"
#include "Game/Tutorial/Scenario/ScenarioAction.h"
#include "Game/Tutorial/Scenario/ScenarioBase.h"
#include "Support/GameMatchTest.h"

namespace {

using boot::MatchResult;
using boot::StageProgress;
using drive::Sees;
using testing::ElementsAre;
using testing::HasSubstr;

/// A scenario of one step, which ends when the test says so.
struct HeldScenario final : tutorial::ScenarioBase {
    // Launch does nothing, so the step stays open until the test raises its OnComplete.
    struct Step final : tutorial::ScenarioAction {
        using ScenarioAction::ScenarioAction;
        void Launch() override {}
    };

    boot::ScenarioId GetId() const override { return boot::ScenarioId::ShopMetaScenario; }
    // The action list shares the step with the member below, so raising the event on that member
    // is what moves the scenario on.
    void Initialize() override { SetActions({step}); }

    // Must stay above step: members are initialized in declaration order, and step is built from
    // this config.
    tutorial::ScenarioActionConfig config;
    std::shared_ptr<Step> step = std::make_shared<Step>(config, 0);
};

class MatchLifecycle : public support::MatchTest {
protected:
    // Needs a match that has already ended, because it takes the value of the stored result
    // without checking that there is one.
    static battlefield::MatchProgressResultData Result() {
        return Data().PlayerProgress().LeastMatchResult().value();
    }

    // Forces waves to complete one at a time. Each completion is a routine started on the startup,
    // and the step after it lets the routine run before the next one is started.
    void CompleteWaves(int count) {
        for (int i = 0; i < count; ++i) {
            Startup().Start(Startup().Debug_ForceCompleteWave());
            Step();
        }
    }

    // A GameLauncher in the scene is the sign that the result has been left. The extra steps let
    // the new scene settle, so a test can start another match right away.
    void LeaveResult() {
        drive::Player(*this).PlayUntil([] { return engine::FindInScene<flow::GameLauncher>() != nullptr; },
                                       "leaving", 20);
        Step(5);
    }

    engine::Object listener;
};

TEST_F(MatchLifecycle, AWinIsGradedByTheCastleAndTheBestGradeStays) {
    // The order matters, because the grade carries over from round to round. Of 101 health, 49 is
    // still Complete and 50 is already Good, so the border lies just under half. The last round
    // repeats 50 after an Excellent win and must not lower the stored grade.
    const std::pair<int, StageProgress> rounds[] = {{49, StageProgress::Complete},
                                                    {50, StageProgress::Good},
                                                    {101, StageProgress::Excellent},
                                                    {50, StageProgress::Excellent}};
    for (const auto& [health, grade] : rounds) {
        StartMatch();
        // The castle is set up with 101 first, so that the health set next is graded against that
        // number.
        Castle().Initialize(101);
        Castle().SetHealth(health);
        Force(MatchResult::Win);
        EXPECT_EQ(Data().StageProgressModel().GetStageProgress(1), grade) << health;
        // A forced win counts as the whole match: the factor is 1 and the level 10, although no
        // wave was completed here.
        EXPECT_EQ(Result().ProgressFactor, 1);
        EXPECT_EQ(Result().CoreLevel, 10);
        PlayUntilText("Victory!");
        EXPECT_TRUE(Sees("Waves passed: 10/10") && Sees("60%"));
        LeaveResult();
    }
    // Every win counts, also the last one, which did not improve the grade.
    EXPECT_EQ(Data().PlayerStatistics().GetStageStatistics("stage_1").CompleteCount, 4);
}

TEST_F(MatchLifecycle, ALossStoresItsProgressAndNoGrade) {
    StartMatch();
    // A best result of 6 is planted so that it differs from the 3 waves of this run; the screen
    // has to show both numbers, each in its place.
    Data().PlayerStatistics().SetWavesCompleteCount("stage_1", 6);
    CompleteWaves(3);
    Force(MatchResult::Lose);
    PlayUntilText("Defeat");

    EXPECT_TRUE(Sees("Waves passed: 3/10") && Sees("Best result: 6/10") && Sees("25%"));
    EXPECT_EQ(Result().MatchResult, MatchResult::Lose);
    // Three waves of ten give 0.3. The comparison is exact, so the literal is a float too.
    EXPECT_EQ(Result().ProgressFactor, 0.3f);
    EXPECT_FALSE(Data().StageProgressModel().GetStageProgress(1));
    EXPECT_THAT(Record("player_data_1.1"), HasSubstr(R"("PreviousStageId":"stage_1","CompletedStages":[])"));
    EXPECT_THAT(Record("player_statistics_data_1.1"), HasSubstr(R"("CompleteCount":0,"Tries":1)"));
}

// Ends the match three times in a row. The listener must hear one result, and the stored one must
// be the first, so neither the later loss nor the second win may get through.
TEST_F(MatchLifecycle, OnlyTheFirstEndCounts) {
    StartMatch();
    std::vector<MatchResult> results;
    Context().MatchResultEventChanel()->OnMatchResult.Subscribe(
        &listener, [&](MatchResult one) { results.push_back(one); });
    Force(MatchResult::Win);
    Force(MatchResult::Lose);
    Force(MatchResult::Win);
    PlayUntilText("Victory!");
    EXPECT_THAT(results, ElementsAre(MatchResult::Win));
    EXPECT_EQ(Result().MatchResult, MatchResult::Win);
}

// The listener throws while the result is being announced. The error is reported once, and the
// completed stage, the match result and the grade must still reach their records. Enums are stored
// as numbers there, so the win reads as 0.
TEST_F(MatchLifecycle, AFailureAfterTheResultStillSavesTheWin) {
    StartMatch();
    Context().MatchResultEventChanel()->OnMatchResult.Subscribe(
        &listener, [] { throw engine::Error("broken listener"); });
    Force(MatchResult::Win);
    PlayUntilText("Victory!");
    EXPECT_EQ(TakeErrors("broken listener"), 1);
    EXPECT_THAT(Record("player_data_1.1"), HasSubstr(R"("CompletedStages":[1])"));
    EXPECT_THAT(Record("player_progress_data_1.1"), HasSubstr(R"("MatchResult":0)"));
    EXPECT_THAT(Record("stage_progress_data_1.1"), HasSubstr(R"("StageProgresses":{"1":2})"));
}

TEST_F(MatchLifecycle, PausingHoldsTheBattleAndGivingUpEndsItSoon) {
    StartMatch();
    Wait(1);
    TapObject("Pause");
    Wait(0.5);
    EXPECT_EQ(engine::Time::Scale(), 0);
    TapText("Resume");
    Wait(0.5);
    EXPECT_EQ(engine::Time::Scale(), 1);

    // Giving up with no wave completed stores a factor of 0. The short limit on the wait for the
    // text is what checks that the defeat comes soon.
    TapObject("Pause");
    Wait(0.5);
    TapText("Give up");
    UntilText("Defeat", 1);
    EXPECT_EQ(Result().MatchResult, MatchResult::GiveUp);
    EXPECT_EQ(Result().ProgressFactor, 0);
    EXPECT_TRUE(Sees("10%"));

    Wait(0.5);
    TapObject("StageClear");
    Step(5);
    EXPECT_TRUE(Sees("Defeat")) << "a stray tap must not skip the result";
}

// The settings and the bonus window both hold the time scale at 0. Closing one must not release
// the hold of the other, so the battle goes on only after a card is picked.
TEST_F(MatchLifecycle, ClosingTheSettingsLeavesTheBattleHeldForABonusWindow) {
    StartMatch();
    Wait(1);
    TapObject("Pause");
    const auto launcher = engine::FindInScene<bonuses::BonusWindowLauncher>();
    // Started while the settings are still open, so that the two holds overlap.
    launcher->Start(launcher->ShowBonuses({.enabled = true}, launcher->GetBonusesSettingsConfig()));
    Wait(0.5);
    TapText("Resume");
    Wait(0.5);
    EXPECT_EQ(engine::Time::Scale(), 0);

    TapObject("Cards/BonusCard");
    Until([] { return engine::Time::Scale() == 1; }, "the battle", 2);
}

TEST_F(MatchLifecycle, TheWavesWaitForTheOpeningScenario) {
    SetStages({Stage(1, 1, R"("startScenario": {"scenarioId": "ShopMetaScenario"})")});
    Open("Meta");
    Launcher().StartSinglePlayer();
    UntilScene("Core", 5);
    // The scenario must be in the scene when the startup looks for it. Without one the startup
    // reports an error and starts the waves, as the next test shows.
    const auto scenario = engine::SceneObject::Create("Scenario")->Add<HeldScenario>();
    Wait(3);
    // A config on the scenario shows that the startup has taken it up, so the waves are idle
    // because of it and not because the start is slow.
    EXPECT_TRUE(scenario->ScenarioConfig());
    EXPECT_FALSE(Context().WaveLauncher()->IsWavesStarted());

    // Completing the only step ends the scenario, which lets the waves begin.
    scenario->step->OnComplete.Raise();
    UntilWaves();
}

// Uses the same stage as the test above but adds no scenario object. The startup reports the
// missing id once and goes on.
TEST_F(MatchLifecycle, TheWavesStartWithoutAnOpeningScenarioThatIsMissing) {
    SetStages({Stage(1, 1, R"("startScenario": {"scenarioId": "ShopMetaScenario"})")});
    StartMatch();
    EXPECT_EQ(TakeErrors("Failed to get scenario by id: ShopMetaScenario. Skip."), 1);
}

// A banner stays for more than 2 seconds and less than 3. The boss banner comes at 2, so if the
// elite banner's time still ran, it would hide the text before the check at 4. By 5 the boss
// banner has gone as well.
TEST_F(MatchLifecycle, ALaterBannerTakesOverTheEarlierOneAndItsTime) {
    StartMatch();
    flow::WaveView& banner = *engine::FindInScene<flow::WaveView>();
    banner.NewWaveUpdate(battlefield::WaveType::Elite);
    Wait(2);
    EXPECT_TRUE(Sees("Elite is coming!"));
    banner.NewWaveUpdate(battlefield::WaveType::Boss);
    Wait(2);
    EXPECT_TRUE(Sees("Boss is coming!"));
    Wait(1);
    EXPECT_FALSE(Sees("is coming!"));
    EXPECT_THROW(banner.NewWaveUpdate(battlefield::WaveType{7}), engine::ArgumentOutOfRangeError);
}

TEST_F(MatchLifecycle, StartBonusesComeOnTopOfTheCastlesHealthAndABadOneIsSkipped) {
    Open("Meta");
    const auto walls = std::make_shared<bonuses::HealthBonusData>();
    walls->HealthPoints = 30;
    walls->ApplyToMaxValue = true;
    // The null bonus comes first, so a maximum of 200 + 30 = 230 also proves that the list goes on
    // after it.
    Launcher().Start(Launcher().StartMatch(
        {.StageConfig = Launcher().GetCurrentStage(), .Health = 200, .StartBonuses = {nullptr, walls}},
        boot::SceneType::Core));
    UntilScene("Core", 5);
    UntilWaves();
    EXPECT_EQ(Castle().MaxHealth(), 230);
    EXPECT_EQ(TakeErrors("Failed to create bonus"), 1);
    EXPECT_EQ(TakeErrors("bonusData"), 1);
}

/// A module that no factory can make, so the bonus that brings it fails while it is applied.
struct UnknownModuleData final : casting::ModuleData {
    casting::ModuleType ModuleType() const override { return casting::ModuleType::Undefined; }
};

// Starts matches with a bonus that fails. The health bonus is added last, so the maximum of 230
// that StartWith expects shows that the failure did not stop the bonuses behind it.
class FailingStartBonus : public MatchLifecycle {
protected:
    /// Starts a match of a magic bolt on 200 health with the bonuses, then 30 more health and max health.
    void StartWith(std::vector<std::shared_ptr<bonuses::BonusData>> startBonuses) {
        const auto walls = std::make_shared<bonuses::HealthBonusData>();
        walls->HealthPoints = 30;
        walls->ApplyToMaxValue = true;
        startBonuses.push_back(walls);
        Open("Meta");
        Launcher().Start(Launcher().StartMatch({.Spells = {{.Level = 1, .SpellId = boot::SpellId::MagicBolt}},
                                                .StageConfig = Launcher().GetCurrentStage(),
                                                .Health = 200,
                                                .StartBonuses = startBonuses},
                                               boot::SceneType::Core));
        UntilScene("Core", 5);
        UntilWaves();
        EXPECT_EQ(Castle().MaxHealth(), 230);
    }

    static std::shared_ptr<bonuses::SpellBonusData> SpellBonus(boot::SpellId spell) {
        auto bonus = std::make_shared<bonuses::SpellBonusData>();
        bonus->SpellId = spell;
        return bonus;
    }
};

// Both bonuses are for the spell already in the deck. The first fails over its module, the second
// adds one shot to the tower's one. A count of 1 would mean that the failure had ended the list.
TEST_F(FailingStartBonus, OneOfADeckSpellIsSkippedAndTheNextStillApplies) {
    const auto broken = SpellBonus(boot::SpellId::MagicBolt);
    broken->Modules = {std::make_shared<UnknownModuleData>()};
    const auto twice = SpellBonus(boot::SpellId::MagicBolt);
    twice->SpellTowerChanges.addShootsCount = 1;
    StartWith({broken, twice});
    const auto tower = Context().AutoCaster()->GetSpellTower(boot::SpellId::MagicBolt);
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->State().TowerParams.shootsCount, 2);
    EXPECT_EQ(TakeErrors("parameter 'config'"), 1);
}

TEST_F(FailingStartBonus, AnUnlockedSpellWithoutLevelsIsSkipped) {
    // Replaces the spell's levels with an empty list, so unlocking it finds no level to use. The
    // spell must then not appear among the player's spells.
    AddFile("configs/spells/levels/Katana.json",
            R"({"type": "casting::SpellProgressionCollectionConfig",
                "progressionVariants": [{"version": 0, "progressions": []}]})");
    const auto katana = std::make_shared<bonuses::UnlockSpellBonusData>();
    katana->SpellId = boot::SpellId::Katana;
    StartWith({katana});
    EXPECT_THAT(Context().AutoCaster()->GetPlayerSpells(), ElementsAre(boot::SpellId::MagicBolt));
    EXPECT_EQ(TakeErrors("The list is empty"), 1);
}

TEST_F(MatchLifecycle, TheTutorialEquipsANewPlayerAndAWinCompletesIt) {
    // An empty save makes a new player, who has no spell chosen yet. The startup picks one, and
    // the test reads it back instead of naming it.
    PlantSave("{}");
    SetStages({Stage(1), Stage(0, 2, R"("isTutorial": true)")});
    Open("TutorialCore");
    UntilWaves();
    const boot::SpellId first = Data().Player().SelectedSpells().At(0);
    EXPECT_THAT(Context().AutoCaster()->GetPlayerSpells(), ElementsAre(first));
    EXPECT_NE(Data().CardProgress().GetCardProgress(first).State, boot::CardState::Locked);

    // A second try selects nothing more.
    Restart();
    UntilScene("TutorialCore");
    UntilWaves();
    EXPECT_THAT(Data().Player().SelectedSpells().Values(), ElementsAre(first));

    Wait(1);
    TapObject("Pause");
    Wait(0.5);
    TapText("Give up");
    // In the tutorial the tap on giving up does not end the match, and the pause window stays
    // open, so the battle can be resumed and won.
    EXPECT_FALSE(Startup().IsGameOver());
    TapText("Resume");

    Force(MatchResult::Win);
    PlayUntilText("Victory!");
    EXPECT_THAT(Record("player_data_1.1"), HasSubstr(R"("IsTutorialComplete":true)"));
}

TEST_F(MatchLifecycle, ATestSceneMakesItsOwnMatchData) {
    StartMatch();
    // A match already exists here, so SetupMatch reports that once and still puts its own data in
    // place. The changes must come before it, because it builds the match from them.
    const auto step = engine::SceneObject::Create("Debug")->Add<flow::DebugMatchStartupPrecondition>();
    step->ChangeStartupDeckSpells({{.level = 3, .spell = boot::SpellId::Fireball}});
    step->ChangeStartupHealth(77);
    step->ChangeStartupLoot(5, 6);
    step->SetupMatch();
    EXPECT_EQ(TakeErrors("MatchService already exist"), 1);

    const battlefield::MatchStartupData& match = battlefield::MatchDataProvider::CurrentMatch();
    EXPECT_EQ(match.Spells.at(0).Level, 3);
    EXPECT_EQ(match.Health, 77);
    EXPECT_EQ(match.LevelLoot.At(boot::CurrencyType::Hard), 6);
}

}  // namespace
