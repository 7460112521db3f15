/*
 * Plays the development scenes and components in running battles and scenes. The damage zone is
 * first tested alone on dummies, then in the Creative scene, where an enemy placed by hand has to
 * walk into it. The Unlocked scene is checked through the data it fills and the deck built from
 * that data. Creative tests begin with a tap on Start and a wait for the waves.
 */
#include "Engine/Core/Time.h"
#include "Game/Battlefield/GameUnits/UnitBehaviour.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Casting/AutoTower/AutoCaster.h"
#include "Game/DevelopmentTools/TestComponents/AutoDamage.h"
#include "Game/Flow/Results/SimpleResultViews.h"
#include "Support/GameBattleTest.h"
#include "Support/GameMatchTest.h"

namespace {

using DamageZone = support::BattleTest;

TEST_F(DamageZone, HurtsThoseInsideOnceInASecondOfGameTime) {
    const auto zone =
        Spawn<devtools::AutoDamage>(R"({"position": [0, 1, 8], "engine::BoxCollider": {"size": [4, 4, 4]},
                                                      "devtools::AutoDamage": {"damagePerSecond": 10}})");
    // The zone covers z from 6 to 10 and x from -2 to 2, so the dummy at z 15 is out of reach. The
    // frail one has 10 health and dies of a single hit.
    const auto inside = Dummy({0, 0, 8}), frail = Dummy({1.2f, 0, 8}, 10), outside = Dummy({0, 0, 15});
    Wait(2.5);
    // Damage comes in whole hits of 10, one per second: 2.5 s give two hits and not 25.
    EXPECT_EQ(DamageTaken(inside), 20);
    EXPECT_FALSE(frail->Health()->IsAlive());

    engine::Time::SetScale(0);
    // With the time scale at 0, many frames pass but no game time, so no hit may fall. The zone is
    // moved away before time counts again.
    Step(120);
    engine::Time::SetScale(1);
    zone->GetTransform().SetPosition({20, 1, 8});
    Wait(2);
    EXPECT_EQ(DamageTaken(inside), 20);
    EXPECT_EQ(DamageTaken(outside), 0);
}

using UnlockedScene = support::GameTest;

TEST_F(UnlockedScene, OpensEveryFeatureAndCardAndFillsTheDeck) {
    // The save has to be in place before the scene opens and loads it.
    PlantSaveFile("after-tutorial");
    Open("Unlocked");
    Wait(2);
    Shot("unlocked.png");

    const boot::GameDataService& data = boot::GameDataService::Instance();
    // Each also accepts an empty list; the deck checks below show that there are cards at all.
    EXPECT_THAT(
        data.CardProgress().Cards(),
        testing::Each(testing::Field(&boot::CardProgressData::State, testing::Ne(boot::CardState::Locked))));
    EXPECT_THAT(data.Player().SelectedSpells().Keys(), testing::UnorderedElementsAre(0, 1, 2, 3));
    EXPECT_THAT(data.PlayerProgress().UnlockedItems(), testing::Contains(boot::UnlockItemType::Shop));

    std::vector<boot::SpellId> deck;
    for (const battlefield::DeckSpell& spell :
         engine::FindInScene<flow::GameLauncher>()->CreatePlayerDeck()) {
        deck.push_back(spell.SpellId);
    }
    // Compares the order too: the launcher must hand out the spells in slot order.
    EXPECT_EQ(deck, data.Player().SelectedSpells().Values());
}

class CreativeScene : public support::MatchTest {
protected:
    // Replaces the SetUp of the base without calling it, so the scene is opened and started here.
    void SetUp() override {
        Open("Creative");
        Begin();
    }

    void Begin() {
        TapText("Start");
        UntilWaves();
    }
};

TEST_F(CreativeScene, SendsTheEnemiesPlacedByHandIntoTheDamageZone) {
    EXPECT_TRUE(Startup().IsInitialized());
    EXPECT_EQ(Castle().MaxHealth(), battlefield::MatchDataProvider::CurrentMatch().Health);
    // With the caster off, its spells cannot be what lowers the enemy's health below.
    Context().AutoCaster()->Disable();

    const auto placed = drive::ObjectsAt("Vanguard/Left").at(0)->Get<battlefield::Enemy>();
    Wait(1);
    EXPECT_EQ(placed->UnitBehaviour()->GetCurrentState(), battlefield::UnitState::Move);
    Until([&] { return placed->Health()->CurrentHealth() < placed->Health()->MaxHealth(); },
          "the moat to hurt it", 30);
    Shot("creative.png");
}

TEST_F(CreativeScene, ThePlainResultPanelsRestartAndLeave) {
    battlefield::MatchDataProvider::Instance().SetMatchOvered();
    // The views are shown directly, without playing to a defeat or a victory. The last two numbers
    // appear as "Waves 1/2".
    engine::FindInScene<flow::LoseView>()->ShowView(battlefield::GameOverReason::CastleDestroyed, 1, 2);
    Wait(0.5);
    EXPECT_TRUE(drive::Sees("Waves 1/2"));
    Shot("lose-view.png");
    TapText("Restart");
    UntilText("Start", 1);
    // The restart leads back to the Start button, so a new match must begin before the win view is
    // looked up.
    Begin();

    // One number serves as both reached and total waves, giving "Waves 2/2".
    engine::FindInScene<flow::WinView>()->ShowView(2);
    Wait(0.5);
    EXPECT_TRUE(drive::Sees("Waves 2/2"));
    Shot("win-view.png");
    TapText("Home");
    UntilScene("Meta", 10);
}

}  // namespace
