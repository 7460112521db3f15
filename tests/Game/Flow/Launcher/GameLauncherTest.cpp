/*
 * Checks how the launcher turns the player's save into a match: which stage comes next, which
 * spells, loot and health the match gets, and which permanent bonuses it starts with. Each test
 * plants stages, tables or a save first, since the launcher works from them, then opens the main
 * screen and reads the launcher, the models or the current match data. Repeated and failed
 * launches are covered too.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Bonuses/Configs/BonusData.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Flow/Launcher/GameLauncher.h"
#include "Game/Flow/Launcher/GameLauncherConfig.h"
#include "Game/Rewards/Progressions/CalibrationConfig.h"
#include "Support/GameMatchTest.h"

namespace {

using battlefield::MatchDataProvider;
using boot::SpellId;
using testing::HasSubstr;

class MatchLaunch : public support::MatchTest {
protected:
    // Puts the fields into the player record of an accepted, tutorial-complete save. Doubled
    // braces are literal ones for fmt. The fields must not be empty, or the comma before them
    // would break the JSON.
    void PlantPlayer(std::string_view fields) {
        PlantSave(fmt::format(R"({{"consent_answer": "accepted",
            "player_data_1.1": {{"ConsentPermissionStatus": 1, "IsTutorialComplete": true, {}}}}})",
                              fields));
    }
};

TEST_F(MatchLaunch, TheMainScreenPointsAtTheFirstStageNotCompleted) {
    // The stages are listed backwards, so the choice must follow their order numbers. With 1, 2
    // and 4 completed the first gap is 3, and the tutorial stage is passed over.
    SetStages({Stage(0, 1, R"("isTutorial": true)"), Stage(5), Stage(4), Stage(3), Stage(2), Stage(1)});
    PlantPlayer(R"("CompletedStages": [1, 2, 4])");
    Open("Meta");
    Wait(0.2);
    EXPECT_THAT(Record("player_data_1.1"), HasSubstr(R"("CurrentStageOrderNumber":3)"));

    Data().Player().MarkStageAsComplete(3);
    Data().Player().MarkStageAsComplete(5);
    EXPECT_EQ(Launcher().GetNextStage()->stageNumber, 3) << "with all completed, the selection stays";

    // A new cycle starts from stage 1 again and is counted.
    EXPECT_EQ(Launcher().StartNewPveCycle(Data().Player().CompletedStages())->stageNumber, 1);
    EXPECT_EQ(Data().Player().PveCycleCount(), 1);
}

TEST_F(MatchLaunch, ADoubleTapStartsOneMatchWithTheSpellOfTheLowestSlot) {
    AddFile("configs/rewards/StageDrops.json", R"({"type": "rewards::StageDropsConfig",
        "dropData": [{"stageNumber": 1, "goldIncome": 7, "gemsIncome": 0.25}]})");
    Open("Meta");
    // Slot 0 is emptied and then filled after slot 1, so the order of selection differs from the
    // order of slots. Only the spell in slot 0 goes into the match.
    Data().Player().UnselectCard(0);
    Data().Player().SelectCard(SpellId::Fireball, 1);
    Data().Player().SelectCard(SpellId::Thunderbolt, 0);
    const int entries = Data().PlayerStatistics().CoreInCounter();

    // StartMatch launches again while this launch is under way. The entry counter may rise by one
    // only.
    Launcher().StartSinglePlayer();
    StartMatch();

    const battlefield::MatchStartupData& match = MatchDataProvider::CurrentMatch();
    ASSERT_EQ(match.Spells.size(), 1u);
    EXPECT_EQ(match.Spells[0].SpellId, SpellId::Thunderbolt);
    // Income is counted over ten waves: 7 gold each gives 70, and 0.25 gems each gives 2.5, which
    // is cut to 2.
    EXPECT_EQ(match.LevelLoot.At(boot::CurrencyType::Soft), 70);
    EXPECT_EQ(match.LevelLoot.At(boot::CurrencyType::Hard), 2);
    EXPECT_EQ(Castle().MaxHealth(), Data().PlayerProgress().GetMaxHealthPoints());
    EXPECT_EQ(Data().PlayerStatistics().CoreInCounter(), entries + 1);
}

TEST_F(MatchLaunch, ItsConfigLeadsToTheShippedCalibration) {
    Launch();
    EXPECT_EQ(
        engine::LoadAsset<flow::GameLauncherConfig>("configs/flow/GameLauncher.json")->CalibrationConfig(),
        engine::LoadAsset<rewards::CalibrationConfig>("configs/rewards/Calibration.json"));
}

// An empty deck makes the launch fail with one error and leaves no match data behind. The same
// launcher must then start a match as soon as a spell is selected.
TEST_F(MatchLaunch, PlayWorksAgainAfterAFailedLaunch) {
    Open("Meta");
    Data().Player().UnselectCard(0);
    Launcher().StartSinglePlayer();
    EXPECT_EQ(TakeErrors("empty"), 1);
    EXPECT_FALSE(MatchDataProvider::IsExist());

    Data().Player().SelectCard(SpellId::Fireball, 0);
    StartMatch();
}

TEST_F(MatchLaunch, EvolutionsGiveThePermanentBonusesThatUnlockedCardsHaveReached) {
    AddFile("configs/bonuses/Bonuses.json",
            R"({"type": "bonuses::BonusesConfig", "bonusCollectionVariant": [{"bonuses": [
        {"type": "bonuses::HealthBonusConfig", "id": "reached", "isPermanent": true},
        {"type": "bonuses::HealthBonusConfig", "id": "not-yet", "isPermanent": true},
        {"type": "bonuses::HealthBonusConfig", "id": "rolled"}]}]})");
    // Only "reached" passes. "rolled" is not permanent, "unknown" has no config, and "not-yet"
    // needs level 2 of a card that is at level 1, or a second card that is still locked.
    AddFile("tables/spell_evolutions.json",
            fmt::format(R"([
        {{"spellId": {0}, "unlockLevel": 1, "bonusIds": ["rolled", "unknown", "reached"]}},
        {{"spellId": {0}, "unlockLevel": 2, "bonusIds": ["not-yet"]}},
        {{"spellId": {1}, "unlockLevel": 1, "bonusIds": ["not-yet"]}}])",
                        static_cast<int>(SpellId::Fireball), static_cast<int>(SpellId::Beam)));
    Open("Meta");
    Data().CardProgress().UnlockCard(SpellId::Fireball);

    const flow::GameLauncher::BonusList bonuses = Launcher().GetStartBonuses();
    ASSERT_EQ(bonuses.size(), 1u);
    EXPECT_EQ(bonuses[0]->ID, "reached");
}

}  // namespace
