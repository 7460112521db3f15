/*
 * Plays short scenarios, written as JSON in each test, on the hosts that the game's own scenes
 * contain, and checks what the steps do to the game. Do writes one step, Play wraps the steps in a
 * configuration file and launches it, and IsDone takes a host without a current action as the end.
 * The main screen serves steps about resources, progress, unlocks, pages and windows, while the
 * tutorial match serves enemies, rewarded cards and bonuses. A step that a host does not support
 * is skipped with an error, which tests count through TakeErrors.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Template.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Casting/AutoTower/AutoCaster.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Rewards/Progressions/ProgressService.h"
#include "Game/Tutorial/HardPointer/UIHardPointer.h"
#include "Game/Tutorial/Scenario/Actions/CardRewardViewController.h"
#include "Game/Tutorial/Scenario/Anchors/SceneAnchor.h"
#include "Game/Tutorial/Scenario/Anchors/UIAnchor.h"
#include "Game/Tutorial/Scenario/Deprecated/ScenarioConfigDeprecated.h"
#include "Game/Tutorial/Scenario/ScenarioService.h"
#include "Support/GameMainScreenTest.h"
#include "Support/GameMatchTest.h"

using namespace tutorial;
using boot::ScenarioId;

namespace {

/// A step's JSON, from the name of its configuration's class and its fields.
std::string Do(std::string_view kind, std::string_view fields) {
    // Doubled braces are how fmt writes a single one. The fields follow a comma, so an empty
    // string would leave broken JSON.
    return fmt::format(R"({{"type": "tutorial::{0}", "actionName": "{0}", {1}}})", kind, fields);
}

/// Plays a test's own steps on a shipped host.
template <class Game, ScenarioId Id>
class WithSteps : public Game {
protected:
    // Looked up on each call and not kept, because a restart replaces the scene and the host with
    // it.
    static ScenarioBase& Host() { return *ScenarioService::Instance().Scenarios().At(Id); }
    static bool IsDone() { return !Host().CurrentAction(); }

    // Gives each launch a file of its own, scenario1.json and then scenario2.json, so a second
    // list of steps cannot be mistaken for the first under the same path.
    void Play(const std::vector<std::string>& steps) {
        const std::string path = fmt::format("scenario{}.json", ++_launches);
        // AddFile comes from a base that is a template parameter, so the compiler finds it only
        // through "this".
        this->AddFile(
            path,
            fmt::format(
                R"({{"type": "tutorial::ScenarioConfig", "scenarioId": "{}", "scenarioActions": [{}]}})",
                engine::EnumName(Id), fmt::join(steps, ",")));
        Host().Launch(engine::LoadAsset<ScenarioConfig>(path));
    }

    void UntilDone() { this->Until(IsDone, "the scenario's end", 5); }

private:
    int _launches = 0;
};

using MainScreenSteps = WithSteps<support::MainScreenTest, ScenarioId::MainMetaScenario>;

TEST_F(MainScreenSteps, ALockingDelayBlocksTouchesInRealTimeUntilItEndsOrIsCancelled) {
    const std::string delay = Do("DelayActionConfig", R"("seconds": 1, "lockInteractions": true)");
    // With game time stopped, a delay that counted it would never end. This one blocks at 0.9
    // seconds and is over at 1.1, so it counts real time.
    engine::Time::SetScale(0);
    Play({delay});
    Wait(0.9);
    EXPECT_FALSE(drive::PointOnObject("Play"));
    Wait(0.2);
    EXPECT_TRUE(drive::PointOnObject("Play"));
    EXPECT_TRUE(IsDone());

    Play({delay});
    // Cancelled long before its second is up, so the button can be free again only through the
    // cancelling.
    Host().Cancel();
    Step();
    EXPECT_TRUE(drive::PointOnObject("Play"));
}

TEST_F(MainScreenSteps, APointerWaitsForItsAnchorAndThenForItsInnerStep) {
    // The inner step is nested as JSON inside the pointer's own fields, and it starts once the
    // anchor has been tapped.
    Play({Do("UIHardPointerConfig", R"("uiAnchor": "Core_HintsButton", "innerAction": )" +
                                        Do("DelayActionConfig", R"("seconds": 1)"))});
    const auto anchor = engine::SceneObject::Create("Late")->Add<UIAnchor>();
    const auto rect = UIAnchorService::Instance().Find(UIAnchorType::MainTab)->GetRectTransform();
    // An anchor of another type is ignored. Set up again under the awaited type, the same anchor
    // gives the pointer its target at once, without a frame in between.
    anchor->SetUp(UIAnchorType::Core_PlayerMana, rect);
    EXPECT_FALSE(The<UIHardPointer>().Target());
    anchor->SetUp(UIAnchorType::Core_HintsButton, rect);
    EXPECT_EQ(The<UIHardPointer>().Target(), rect);
    // This tap starts the inner delay of 1 second. The delay's end does not finish the pointer's
    // step, which is still waiting after 1.1 seconds and needs the second tap.
    anchor->OnViewTap();
    Wait(1.1);
    EXPECT_FALSE(IsDone());
    anchor->OnViewTap();
    EXPECT_TRUE(IsDone());
    EXPECT_FALSE(The<UIHardPointer>().Target());

    // The pointer has let go of its target and is inactive, so its own rectangle serves as a
    // target that cannot be pointed at.
    anchor->SetUp(UIAnchorType::Core_HintsButton, The<UIHardPointer>().GetRect());
    Play({Do("UIHardPointerConfig", R"("uiAnchor": "Core_HintsButton")")});
    EXPECT_EQ(TakeErrors("Hard pointer skipped because target is not active. Target: Core_HintsButton"), 1);
    anchor->OnViewTap();
    EXPECT_TRUE(IsDone());
}

TEST_F(MainScreenSteps, TopUpsAddOnlyToWhatFallsShort) {
    using enum boot::CurrencyType;
    boot::PlayerResourcesModel& resources = Data().PlayerResources();
    for (const boot::CurrencyType currency : {Soft, Hard}) {
        // Spending the whole balance first makes both currencies start at 4, whatever the save
        // held.
        resources.SpendCurrency(currency, resources.GetCurrencyBalance(currency));
        resources.AddCurrency(currency, 4);
    }
    Data().CardProgress().UnlockCard(boot::SpellId::MagicBolt);
    // The second round repeats the steps when nothing falls short any more, so it must leave every
    // balance as it was.
    for (int time = 0; time < 2; ++time) {
        Play({Do("ForceResourcesActionConfig",
                 R"("requiredCurrency": [{"currencyType": "Hard", "targetRequiredAmount": 100}])"),
              Do("ForceSpellResourcesActionConfig", R"("spellId": "MagicBolt")")});
        const auto& cards = The<hero::SpellCardService>();
        const auto cost = cards.CalculateCardUpgradeCost(*cards.GetSpellCard(boot::SpellId::MagicBolt));
        EXPECT_TRUE(cost.CanUpgrade);
        // Soft currency is filled up to exactly the gold cost of the upgrade. Hard currency starts
        // at 4, below the required 100, and gets the full 100, which makes 104; in the second
        // round 104 is enough and nothing is added.
        EXPECT_EQ(resources.GetCurrencyBalance(Soft), cost.GoldCost);
        EXPECT_EQ(resources.GetCurrencyBalance(Hard), 104);
    }
    Play({Do("ForceSpellResourcesActionConfig", R"("spellId": "Undefined")")});
    EXPECT_EQ(TakeErrors("Spell card not found: Undefined"), 1);
}

TEST_F(MainScreenSteps, ForcedProgressReachesALevelAndNeverLowersIt) {
    // The steps have indices 0 to 4. The one with target 2 comes after level 3 has been reached
    // and must not take experience away.
    Play({Do("ForceProgressActionConfig", R"("targetValue": 3)"),
          Do("LevelActionConfig", R"("targetLevel": 3)"),
          Do("ForceProgressActionConfig", R"("targetValue": 2)"),
          Do("ForceProgressActionConfig", R"("progressViewType": "Rating", "targetValue": 500)"),
          Do("LevelActionConfig", R"("targetLevel": 4)")});
    Wait(0.5);
    auto& progress = The<rewards::ProgressService>();
    // Level 3 begins where the goal of level 2 is met, so that goal is the exact total to expect.
    EXPECT_EQ(progress.PlayerProgressState().TotalExperience, progress.GetLevelExperienceGoal(2));
    // The last step waits, because level 4 has not been reached and no step before it forces that.
    EXPECT_EQ(Host().CurrentAction()->Index(), 4);
    progress.Start(progress.SetProgress(boot::ProgressType::Experience, progress.GetLevelExperienceGoal(4)));
    UntilDone();
}

TEST_F(MainScreenSteps, AnUnlockWaitsOnlyForAPopup) {
    // Shop and Slot5 pass without help, while SpellBook, at index 2, holds the scenario until its
    // popup is answered with OK.
    Play({Do("UnlockActionConfig", R"("item": "Shop", "enableAnimation": false)"),
          Do("UnlockActionConfig", R"("item": "Slot5")"),
          Do("UnlockActionConfig", R"("item": "SpellBook")")});
    Wait(2);
    EXPECT_EQ(Host().CurrentAction()->Index(), 2);
    EXPECT_TRUE(engine::Contains(Data().PlayerProgress().UnlockedItems(), boot::UnlockItemType::Shop));
    TapText("OK");
    UntilDone();
}

TEST_F(MainScreenSteps, WaitingStepsHearOnlyWhatTheyExpectAndMatchStepsAreSkipped) {
    // Each step is ended by a different kind of event, and the index of the current action shows
    // which one is listening.
    Play({Do("TimeScaleActionConfig", R"("timeScale": 0)"),
          Do("PageActionConfig", R"("expectedPages": ["Shop", "Progress"])"),
          Do("WindowActionConfig", R"("window": "Rewards", "eventType": "OnClose")"),
          Do("MatchResultActionConfig", R"("expectedResults": ["Win"])"),
          Do("MatchResultActionConfig", R"("expectedResults": [])")});
    EXPECT_EQ(TakeErrors("Unsupported action type: TimeScaleActionConfig"), 1);
    ScenarioService& events = ScenarioService::Instance();
    // Main is not among the expected pages, so the step at index 1 goes on waiting. The tap below
    // opens Progress, and one of the two listed pages is enough.
    events.OnPageOpen(boot::PageType::Main);
    EXPECT_EQ(Host().CurrentAction()->Index(), 1);
    TapObject("ProgressTab");
    // Each event is wrong in one part: the first has the right window but opens it, the second is
    // a closing but of another window.
    events.OnWindowEvent(boot::WindowType::Rewards, boot::WindowEventType::OnOpen);
    events.OnWindowEvent(boot::WindowType::OfferPopup, boot::WindowEventType::OnClose);
    EXPECT_EQ(Host().CurrentAction()->Index(), 2);
    events.OnWindowEvent(boot::WindowType::Rewards, boot::WindowEventType::OnClose);
    events.OnMatchResult(boot::MatchResult::Lose);
    EXPECT_EQ(Host().CurrentAction()->Index(), 3);
    events.OnMatchResult(boot::MatchResult::Win);
    // The last step lists no expected results, and then any result ends it, here GiveUp.
    events.OnMatchResult(boot::MatchResult::GiveUp);
    EXPECT_TRUE(IsDone());
}

TEST_F(MainScreenSteps, AMatchResultArrivesWhenItsRewardsScreenCloses) {
    // The running game is quit first, so that the planted save is what the next launch reads.
    Quit();
    PlantSaveFile("after-match");
    Launch();
    UntilScene("Meta");
    Play({Do("MatchResultActionConfig", R"("expectedResults": ["Win"])")});
    UntilText("Tap to continue");
    // The rewards are on screen by now, but the result is held back until they have been closed.
    EXPECT_FALSE(IsDone());
    drive::Player(*this).PlayUntil(IsDone, "the result", 20);
}

TEST_F(MainScreenSteps, TheOlderFormatLoadsButItsHostPlaysNothing) {
    // Checks the reading of the older format on its own: the number 9 must come out as
    // ActionType::Delay.
    AddFile("old.json", R"({"type": "tutorial::ScenarioConfigDeprecated", "scenarioId": "ShopMetaScenario",
        "scenarioActions": [{"action": 9, "delayData": [{"seconds": 2}]}]})");
    EXPECT_EQ(engine::LoadAsset<ScenarioConfigDeprecated>("old.json")->scenarioActions.at(0).action,
              ActionType::Delay);

    // Put under the path of the main screen's tutorial template before the restart, so the screen
    // is then built with the older host. It has the same scenario id, so Host() finds it.
    AddFile("templates/tutorial/MetaTutorial.json", R"({
        "tutorial::MetaScenarioDeprecated": {"scenarioId": "MainMetaScenario", "mascotView": "MascotView", "uiHardPointer": "UIHardPointer",
          "unlockHandler": "UnlockHandler", "progressService": "ProgressService", "rewardService": "RewardService",
          "delayActionController": "Delay", "forceResourcesActionController": "."},
        "tutorial::ForceResourcesActionController": {"spellCardService": "SpellCardService", "spellBookView": "SpellBook"},
        "children": [{"template": "templates/tutorial/Pointer.json"}, {"template": "templates/tutorial/Mascot.json"},
                     {"template": "templates/tutorial/Delay.json"}]})");
    Restart();
    Arrive();
    Play({Do("DelayActionConfig", R"("seconds": 1)")});
    // The older host reports the launch as one error and takes up no action, so the scenario
    // counts as done at once.
    EXPECT_EQ(TakeErrors("not implemented"), 1);
    EXPECT_TRUE(IsDone());
}

class MatchSteps : public WithSteps<support::MatchTest, ScenarioId::CoreTutorialScenario> {
protected:
    void SetUp() override {
        // The stage is set before the scene opens, and the wait for the waves makes sure that
        // steps are played in a battle already under way.
        SetStages({Stage(0, 10, R"("isTutorial": true)")});
        Open("TutorialCore");
        UntilWaves();
    }
};

TEST_F(MatchSteps, TaggedEnemiesWalkBetweenAnchorsAndAttackWithoutThem) {
    // Without this, automatic spells could kill the skeletons before they arrive.
    Context().AutoCaster()->Disable();
    const auto spawn = [](const std::string& fields) {
        return Do("SpawnEnemyActionConfig", R"("enemyVariant": "Skeleton", )" + fields);
    };
    Play(
        {spawn(R"("enemyTag": "Guard", "spawnPosition": 5, "goToPosition": true, "targetPosition": 1)"),
         spawn(R"("enemyTag": "Stray", "goToPosition": true)"),
         Do("MoveEnemiesActionConfig", R"("enemiesTag": "Guard", "sceneAnchor": "Tutorial_WaveOne_Point_3")"),
         Do("MoveEnemiesActionConfig", R"("enemiesTag": "Stray")"),
         Do("PageActionConfig", R"("expectedPages": [])")});
    // The second spawn and the second move name no place to go to. Each reports the Undefined
    // anchor and sends the stray to fight, which makes two errors.
    EXPECT_EQ(TakeErrors("Failed to get scene anchor: Undefined. Auto go to fight."), 2);
    EXPECT_EQ(TakeErrors("'anchor'"), 1);
    EXPECT_EQ(TakeErrors("Unsupported action type: PageActionConfig"), 1);
    EXPECT_TRUE(IsDone());

    Until([] { return Castle().CurrentHealth() < Castle().MaxHealth(); }, "the stray's attack");
    const engine::Vec3 post = SceneAnchorService::Instance()
                                  .Find(SceneAnchorType::Tutorial_WaveOne_Point_3)
                                  ->GetTransform()
                                  .Position();
    EXPECT_LT(glm::distance(
                  Context().EnemyHolder()->GetEnemiesWithTag("Guard").at(0)->GetTransform().Position(), post),
              1.5);  // it stops a step short
}

TEST_F(MatchSteps, ARewardedCardJoinsTheDeckOnceAndTheMatchEachTime) {
    using enum boot::SpellId;
    // The first round adds Wind to the deck; the second gives the same card to a player who owns
    // it.
    for (int match = 0; match < 2; ++match) {
        Play({Do("CardRewardActionConfig", R"("spellId": "Wind")")});
        UntilDone();
        EXPECT_THAT(Context().AutoCaster()->GetPlayerSpells(), testing::ElementsAre(MagicBolt, Wind));
        Restart();
        UntilScene("TutorialCore");
        UntilWaves();
        // Read after a restart, so the card must have been saved and not just added to the match
        // that has ended.
        EXPECT_THAT(Data().Player().SelectedSpells().Values(), testing::ElementsAre(MagicBolt, Wind));
        EXPECT_NE(Data().CardProgress().GetCardProgress(Wind).State, boot::CardState::Locked);
        // Makes room for one more card, so that a single Wind in the next round is not merely the
        // result of a full deck.
        Data().PlayerProgress().UnlockCardSlot();
    }
}

TEST_F(MatchSteps, TheBonusWindowOutlivesItsStepAndResumesTheBattle) {
    for (const bool waits : {false, true}) {
        Play({Do(
            "BonusRollActionConfig",
            fmt::format(R"("bonusSettings": "configs/bonuses/Settings.json", "waitForBonusSelection": {})",
                        waits))});
        Wait(1);
        // A step that does not wait is done while its window is still open; one that waits is
        // still current.
        EXPECT_EQ(IsDone(), !waits);
        // The battle stays stopped after the cancel in both rounds, so the window does not depend
        // on its step. Choosing a card is what sets the time scale back to 1.
        Host().Cancel();
        EXPECT_EQ(engine::Time::Scale(), 0);
        TapObject("Cards/BonusCard");
        Until([] { return engine::Time::Scale() == 1; }, "the battle to resume", 3);
    }
}

TEST_F(MatchSteps, ShowingARewardedCardTakesItsDelay) {
    AddFile("Card.json", R"({"tutorial::CardRewardViewController": {"delayShowCard": 1}})");
    const auto controller = engine::Template<CardRewardViewController>("Card.json").Instantiate();
    int completions = 0;
    controller->OnComplete.Subscribe(&*controller, [&] { ++completions; });
    // Runs on the controller alone, without a scenario. With a delay of 1 second, nothing may
    // complete at 0.9 and exactly one completion must have come by 1.1.
    controller->Start(controller->ShowCard({}));
    Wait(0.9);
    EXPECT_EQ(completions, 0);
    Wait(0.2);
    EXPECT_EQ(completions, 1);
}

}  // namespace
