/*
 * Pins down the exact JSON text in which the game's twelve records are stored, by planting texts
 * in a key-value store, loading them and comparing what the store holds afterwards. Two tables
 * drive the comparisons: NewPlayer has the texts of a first start, Veteran those of a played game,
 * and Kept turns a veteran's text into the one expected after a load and a save. Texts are
 * compared whole, so the order of members and entries is part of what is tested. A text has to be
 * planted before LoadData, and changes made through the models reach the store once ApplyChanges
 * has run. The parameterised test spoils one record of a veteran and looks at that record and at
 * the other eleven.
 */
#include <regex>

#include "Engine/Assets/DequeCodec.h"
#include "Game/Boot/GameData/Models/TowerMetaProgressModel.h"
#include "Game/Boot/GameData/Storage/KeyValueDataPersister.h"
#include "Support/GameDataTest.h"

using namespace boot;
using namespace testing;

namespace {

// A preset as a first start makes it: a list with one new piece for each gear type from 0 to 5. It
// has to stand above NewPlayer, which copies it three times, because the constants of a file are
// initialised in the order in which they are written.
const std::string NewPreset = "[" + support::NewGearPieces({0, 1, 2, 3, 4, 5}) + "]";

/// What a first start stores, with the random id and nickname masked.
const std::map<std::string, std::string> NewPlayer = {
    {"player_data",
     R"({"Id":"ID","NickName":"NAME","SelectedSpellSlotIndex":{},"ScenarioCheckPointIndex":{},)"
     R"("IsTutorialComplete":false,"IsMetaTutorialComplete":false,"StageCycleCount":0,"CoreCounter":0,)"
     R"("CurrentStageOrderNumber":0,"CurrentStageNumber":0,"PreviousStageId":"","CompletedStages":[],)"
     R"("CompletedScenarios":[],"ConsentPermissionStatus":0,"AudioMuted":false,"HapticDisabled":false})"},
    {"player_progress_data",
     R"({"BestRating":0,"Rating":0,"MaxUnlockedRank":0,"CurrentRankRating":0,"Experience":0,"Level":1,)"
     R"("MaxHealthPoints":100,"DeckSlotIndexState":{"0":0,"1":0,"2":2,"3":2},"UnlockedItems":[4,5]})"},
    {"player_statistics_data",
     R"({"MatchStatistics":{"Pve":[],"Pvp":[]},"StageStatistics":{},"CurrencyStatistics":{},)"
     R"("PveCastSpellCount":{},"FreeProductsCount":{},"ChestsBoughtCount":{},"OfferShow":{},)"
     R"("PageOpenCount":{},"WinStreak":0,"LoseStreak":0,"CoreInCounter":0,)"
     R"("PlayerTaskChestCollectedCount":0})"},
    {"player_resources_data",
     R"({"LevelRewardStates":{},"RatingRewardStates":{},"Chests":[],)"
     R"("IndividualShards":{"Thunderbolt":0,"Fireball":0,"IceBlock":0,"Wind":0},)"
     R"("UniversalShards":{"Common":0,"Rare":0,"Epic":0},"Currency":{"Soft":0,"Hard":25},)"
     R"("BluePrints":[],"Skipits":0})"},
    {"cards_progressions_data",
     R"({"Cards":[{"Level":1,"SpellId":5,"State":4},{"Level":1,"SpellId":0,"State":4},)"
     R"({"Level":1,"SpellId":1,"State":4},{"Level":1,"SpellId":6,"State":1},)"
     R"({"Level":1,"SpellId":3,"State":1},{"Level":1,"SpellId":4,"State":1},)"
     R"({"Level":1,"SpellId":2,"State":1},{"Level":1,"SpellId":7,"State":1},)"
     R"({"Level":1,"SpellId":8,"State":1}]})"},
    {"products_data", ""},
    {"player_tasks_data", R"({"Tasks":{},"Sections":{},"ChallengeActivationTime":{}})"},
    {"advertising_data", R"({"IsInterstitialDisabled":false})"},
    {"gears_progressions_data", R"({"GearPresets":{"0":)" + NewPreset + R"(,"1":)" + NewPreset + R"(,"2":)" +
                                    NewPreset + R"(},"CurrentPresetIndex":0})"},
    {"inventory_data", R"({"Gems":[],"NewGems":[]})"},
    {"stage_progress_data", R"({"StageProgresses":{},"ChestStates":{}})"},
    {"tower_progress_data", R"({"TowerAttackSpeedLevel":0,"TowerDamageLevel":0,"TowerRadiusLevel":0})"},
};

/// Records in which every member is present and none has its default.
const std::map<std::string, std::string> Veteran = {
    {"player_data",
     R"({"Id":"abc","NickName":"Zoë \"Z\"","SelectedSpellSlotIndex":{"1":7,"0":5},)"
     R"("ScenarioCheckPointIndex":{"MainMetaScenario":3},"IsTutorialComplete":true,)"
     R"("IsMetaTutorialComplete":true,"StageCycleCount":1,"CoreCounter":12,"CurrentStageOrderNumber":3,)"
     R"("CurrentStageNumber":4,"PreviousStageId":"crypt","CompletedStages":[2,1],)"
     R"("CompletedScenarios":[1,2,2],"CurrentProductToAdReward":"gold","ConsentPermissionStatus":2,)"
     R"("AudioMuted":true,"HapticDisabled":true})"},
    {"player_progress_data",
     R"({"BestRating":1,"Rating":2,"MaxUnlockedRank":3,"CurrentRankRating":4,"Experience":5,"Level":6,)"
     R"("MaxHealthPoints":125,"DeckSlotIndexState":{"0":1,"1":0},"LeastMatchResult":{"MatchType":1,)"
     R"("MatchResult":3,"SupportChest":true,"SkipDoubleReward":true,"CoreLevel":7,"ProgressFactor":0.1,)"
     R"("StageNumber":2,"WaveNumber":1,"TotalWaves":10,"GoldCollected":30,"GemsCollected":0,)"
     R"("IsProgressCollected":false},"UnlockedItems":[10,1]})"},
    {"player_statistics_data",
     R"({"MatchStatistics":{"Pvp":[{"RatingBeforeMatch":9,"Team":1,"StartTimeMs":1767614400000,)"
     R"("EndTimeMs":1767614460000,"Result":1,"SelectedSpells":[{"Spell":4,"CastCount":2}]}]},)"
     R"("StageStatistics":{"crypt":{"MaxWavesComplete":8,"CompleteCount":1,"Tries":2,"AdViews":3}},)"
     R"("CurrencyStatistics":{"Hard":{"Earned":5,"Spend":4}},"PveCastSpellCount":{"Beam":70},)"
     R"("FreeProductsCount":{"Suprize":1},"ChestsBoughtCount":{"AdSuper":2},"OfferShow":{"starter":2},)"
     R"("PageOpenCount":{"SpellBook":6},"WinStreak":1,"LoseStreak":2,"CoreInCounter":3,)"
     R"("PlayerTaskChestCollectedCount":4})"},
    {"player_resources_data",
     R"({"LevelRewardStates":{"3":1,"2":2},"RatingRewardStates":{"100":1},"Chests":[{"id":"c","chestType":4,)"
     R"("universalShards":[{"count":1,"rareType":2}],"individualShards":[{"count":2,"spellId":3}],)"
     R"("randomIndividualShards":[{"spellId":-1,"rareType":1,"count":3}],"scrolls":[{"spellId":8}],)"
     R"("currencies":[{"currencyType":1,"count":4}],"gems":[{"count":5,"gemId":"g"}],)"
     R"("blueprints":[{"count":6,"gear":2,"kit":0}],"skipits":[{"count":7}]}],)"
     R"("LeastMatchRewards":{"universalShards":[],"individualShards":[],"randomIndividualShards":[],)"
     R"("scrolls":[],"currencies":[],"chests":[],"progress":[{"progressType":1,"count":8}],"gems":[],)"
     R"("blueprints":[],"skipits":[]},"IndividualShards":{"Katana":9},"UniversalShards":{"Uncommon":1},)"
     R"("Currency":{"Soft":10,"Hard":26},"BluePrints":[{"GearType":5,"KitType":0,"Count":3}],"Skipits":2})"},
    {"cards_progressions_data", R"({"Cards":[{"Level":9,"SpellId":7,"State":8}]})"},
    {"products_data",
     R"({"OfferShow":{"a":1},"ProductPurchaseCount":{"b":2},"LeastSurpriseTime":1767614400001,)"
     R"("OfferIdStartTime":{"c":1767614400002},"ProductIdPurchaseTime":{"d":1767614400003},)"
     R"("ProductIdAdViews":{"e":3},"GemBundleOpenCount":{"f":4}})"},
    {"player_tasks_data", R"({"Tasks":{"t":{"Id":"t","StartValue":4,"ProgressValue":2,"stateType":2}},)"
                          R"("Sections":{"Weekly":{"ChestCollectionState":1}},)"
                          R"("ChallengeActivationTime":{"DailyRandom":1767614400000}})"},
    {"advertising_data", R"({"LeastAdvertisingWatchTimeUnixMs":1767614400123,"IsInterstitialDisabled":true,)"
                         R"("IsInterstitialShown":true,"IsTimeScalePurchased":false,)"
                         R"("RewardForAdWatch":{"currencyType":1,"count":5}})"},
    {"gears_progressions_data",
     R"({"GearPresets":{"1":[{"Level":4,"GearType":3,"GemSlots":{"2":"x","0":"y"},"MaxGemCount":4,)"
     R"("UnlockedGemSlots":3,"GearKitType":0}]},"CurrentPresetIndex":1})"},
    {"inventory_data", R"({"Gems":["x","y","x"],"NewGems":["y"]})"},
    {"stage_progress_data",
     R"({"StageProgresses":{"2":1},"ChestStates":{"2":[{"index":1,"state":2},{"index":0,"state":1}]}})"},
    {"tower_progress_data", R"({"TowerAttackSpeedLevel":1,"TowerDamageLevel":2,"TowerRadiusLevel":3})"},
};

/// A veteran's record as the game keeps it, with the entries that the game needs put back. When the player
/// record starts afresh, with no spell in the deck, no slot shows a card.
std::string Kept(const std::string& key, const std::string& freshKey = "") {
    // Worked on as a copy, so that the shared table stays the same for the other tests.
    std::string text = Veteran.at(key);
    // Replaces the first place where `before` stands. If an edit of Veteran makes `before`
    // disappear, find returns npos and replace throws std::out_of_range, so a stale pattern here
    // cannot pass unnoticed.
    const auto putBack = [&text](const std::string& before, const std::string& after) {
        text.replace(text.find(before), before.size(), after);
    };
    if (key == "player_resources_data") {
        // The veteran has Uncommon shards alone. The three kinds that a first start stores are
        // added at zero, behind the entry that was there.
        putBack(R"("UniversalShards":{"Uncommon":1})",
                R"("UniversalShards":{"Uncommon":1,"Common":0,"Rare":0,"Epic":0})");
    } else if (key == "player_progress_data" && freshKey == "player_data") {
        // The veteran's slot 0 holds spell 5 and so has state 1. With a fresh player record the
        // deck is empty, and the state falls back to 0.
        putBack(R"("DeckSlotIndexState":{"0":1,)", R"("DeckSlotIndexState":{"0":0,)");
    } else if (key == "player_statistics_data") {
        // The veteran has a Pvp list alone, and the empty Pve list is added behind it.
        putBack(R"("CastCount":2}]}]},)", R"("CastCount":2}]}],"Pve":[]},)");
    } else if (key == "gears_progressions_data") {
        // The presets put back share the pieces' levels and sockets, not their gems.
        const std::string preset =
            "[" + support::NewGearPieces({0, 1, 2}) +
            R"(,{"Level":4,"GearType":3,"GemSlots":{},"MaxGemCount":4,"UnlockedGemSlots":3,)"
            R"("GearKitType":0},)" +
            support::NewGearPieces({4, 5}) + "]";
        // Preset 1 holds just the piece of type 3, so types 0, 1, 2, 4 and 5 follow it there.
        // Presets 0 and 2 are then added whole, in order of type, with the level 4 piece in the
        // place of type 3.
        putBack(R"("GearKitType":0}]})", R"("GearKitType":0},)" + support::NewGearPieces({0, 1, 2, 4, 5}) +
                                             R"(],"0":)" + preset + R"(,"2":)" + preset + "}");
    }
    return text;
}

// Gives the tests a gem table that fits the veteran, and the steps they share: planting all
// records, saving all models, and reading a record without its random parts.
class RecordFormat : public support::GameDataTest {
protected:
    // The veteran's sockets, bag and chest name the gems x, y and g. A gem that the table lacks
    // would be taken out of the records on loading, and the comparisons with Veteran would fail.
    RecordFormat() { SetTable("gems", R"([{"id": "x"}, {"id": "y"}, {"id": "g"}])"); }

    void PlantVeteran() {
        for (const auto& [key, text] : Veteran) {
            Plant(key, text);
        }
    }

    // Saves all twelve models, whether or not a test has changed them. A record added to the game
    // has to be added here too, or its text will be missing after the store was cleared.
    void SaveAll() {
        // The fold starts the saves one after another from left to right, and the single step
        // below follows when all of them have been started.
        const auto save = [this](auto&... models) { (Start(models.ApplyChanges()), ...); };
        const GameDataService& data = Data();
        save(data.Player(), data.PlayerProgress(), data.PlayerStatistics(), data.PlayerResources(),
             data.CardProgress(), data.Products(), data.PlayerTasks(), data.Advertising(), data.GearModel(),
             data.InventoryModel(), data.StageProgressModel(), data.TowerMetaProgress());
        Step();
    }

    // Replaces the id and the nickname by fixed words where they have the expected form:
    // hexadecimal groups of 8, 4, 4, 4 and 12 digits, and Player with a number from 1000 to 9999.
    // Any other form stays in the text and fails the comparison, so the mask checks the form as
    // well. Records without these members come back unchanged.
    std::string Masked(const std::string& key) const {
        const std::regex identity(
            R"("Id":"[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}","NickName":"Player[1-9]\d{3}")");
        return std::regex_replace(Stored(key), identity, R"("Id":"ID","NickName":"NAME")");
    }
};

// Nothing is planted, so the texts found are those that loading itself writes.
TEST_F(RecordFormat, AFirstStartStoresANewPlayer) {
    LoadData();
    for (const auto& [key, text] : NewPlayer) {
        EXPECT_EQ(Masked(key), text);
    }
    // A record's key in the store is its name followed by the version, here 1.1.
    EXPECT_TRUE(store->HasKey("inventory_data_1.1"));
    // Twelve records are compared above but eleven are stored, as a first start writes no products
    // record.
    EXPECT_EQ(store->values.size(), 11u);
    EXPECT_EQ(store->flushCount, 0);
}

// Loads the veteran, empties the store and saves, so that each text compared has gone through the
// models.
TEST_F(RecordFormat, EveryMemberSurvivesALoadAndASave) {
    PlantVeteran();
    // Planting is not to be counted, just the writes that loading makes.
    store->writeCount = 0;
    LoadData();
    EXPECT_EQ(store->writeCount, 3);  // the three records that lacked needed entries

    // Without this a record that SaveAll fails to write would still be found as it was planted,
    // and would pass.
    store->DeleteAll();
    SaveAll();
    for (const auto& [key, text] : Veteran) {
        EXPECT_EQ(Stored(key), Kept(key));
    }
}

// Covers a member that no record knows, a member that is null, an empty nested object and empty
// list items.
TEST_F(RecordFormat, UnknownMembersAreSkippedAndMissingOnesTakeTheirDefaults) {
    Plant("player_progress_data", R"({"Future":{"a":[1,{}]},"Level":null,"Rating":7,"LeastMatchResult":{}})");
    Plant("gears_progressions_data", R"({"GearPresets":{"0":[{"Shine":1}]}})");
    Plant("cards_progressions_data", R"({"Cards":[{}]})");
    LoadData();
    SaveAll();
    // The null Level reads as 1, like one left out. The deck slots and unlocked items stay out of
    // the saved text, although a first start stores them, and the empty match result gains its
    // four plain members but none of its optional ones.
    EXPECT_EQ(Stored("player_progress_data"),
              R"({"BestRating":0,"Rating":7,"MaxUnlockedRank":0,"CurrentRankRating":0,"Experience":0,)"
              R"("Level":1,"MaxHealthPoints":100,"LeastMatchResult":{"MatchType":0,"MatchResult":0,)"
              R"("SupportChest":false,"SkipDoubleReward":false}})");
    // The one piece, whose sole member is unknown, reads as a new piece of type 0. The other five
    // types and two presets are added, which gives the gear of a first start.
    EXPECT_EQ(Stored("gears_progressions_data"), R"({"GearPresets":{"0":)" + NewPreset + R"(,"1":)" +
                                                     NewPreset + R"(,"2":)" + NewPreset +
                                                     R"(},"CurrentPresetIndex":0})");
    // An empty card becomes spell 0 at level 1 with state 1.
    EXPECT_EQ(Stored("cards_progressions_data"), R"({"Cards":[{"Level":1,"SpellId":0,"State":1}]})");
}

// The three levels are raised by different amounts, so that a mix-up between them shows: speed
// goes from 0 to 1, damage from 0 to 2 and radius from 4 to 5.
TEST_F(RecordFormat, TheTowerRecordKeepsItsThreeLevels) {
    auto record = engine::FromJsonText<TowerMetaProgressData>(R"({"TowerRadiusLevel":4})", "tower",
                                                              engine::ReadMode::Lenient);
    // This record does not come from LoadData, so the test has to give it a persister itself, with
    // the version that Stored looks under.
    record.SetDataPersister(std::make_shared<KeyValueDataPersister>("1.1"));
    const auto tower = std::make_shared<TowerMetaProgressModel>(record);
    tower->AddTowerAttackSpeedLevel();
    tower->AddTowerDamageLevel();
    tower->AddTowerDamageLevel();
    tower->AddTowerRadiusLevel();
    Finish(tower->ApplyChanges());
    EXPECT_EQ(Stored("tower_progress_data"),
              R"({"TowerAttackSpeedLevel":1,"TowerDamageLevel":2,"TowerRadiusLevel":5})");
}

// The backup number counts up until a free key is found: with 1 taken, the new copy goes to 2. The
// planted word is no JSON, so the record has to be set aside.
TEST_F(RecordFormat, AnEarlierBackupIsNeverOverwritten) {
    store->SetString("products_data_1.1_unreadable_1", "first");
    Plant("products_data", "second");
    LoadData();
    EXPECT_EQ(TakeErrors("products_data_1.1"), 1);
    EXPECT_EQ(store->GetString("products_data_1.1_unreadable_1"), "first");
    EXPECT_EQ(store->GetString("products_data_1.1_unreadable_2"), "second");
}

// One spoiled text and the record it is planted in. The name becomes part of the test's name, so
// it must be unique and made of letters, digits and underscores.
struct Damage {
    std::string name;
    std::string key;
    std::string text;
};

// Lists the texts written by hand and then one cut text for each record of the veteran.
std::vector<Damage> Damages() {
    // The numbers stand just past a limit or far beyond it: 2147483648 is one more than a 32-bit
    // int holds, and 9223372036854775808 one more than a 64-bit one. The bytes ff and fe occur
    // nowhere in valid UTF-8.
    std::vector<Damage> damages = {
        {"Empty", "player_data", ""},
        {"Null", "player_data", "null"},
        {"AList", "inventory_data", "[]"},
        {"NotUtf8", "player_data", "{\"NickName\":\"\xff\xfe\"}"},
        {"TrailingText", "advertising_data", "{}{}"},
        {"TextForANumber", "player_progress_data", R"({"Level":"high"})"},
        {"NumberForAList", "cards_progressions_data", R"({"Cards":3})"},
        {"UnknownKeyName", "player_resources_data", R"({"Currency":{"Pearls":1}})"},
        {"TextForAKey", "stage_progress_data", R"({"StageProgresses":{"one":1}})"},
        {"BeyondInt", "player_resources_data", R"({"Currency":{"Soft":2147483648}})"},
        {"BeyondInt64", "products_data", R"({"LeastSurpriseTime":9223372036854775808})"},
        {"BeyondFloat", "player_progress_data", R"({"LeastMatchResult":{"ProgressFactor":1e300}})"},
        {"BeyondDouble", "player_statistics_data", R"({"WinStreak":1e999})"},
        {"DeepNesting", "player_tasks_data",
         R"({"X":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}"},
        {"NoPresets", "gears_progressions_data", R"({"CurrentPresetIndex":0})"},
    };
    for (const auto& [key, text] : Veteran) {
        // Half of a text still has its opening brace but not the closing one, so it can never be
        // whole JSON.
        damages.push_back({"CutShort_" + key, key, text.substr(0, text.size() / 2)});
    }
    return damages;
}

// GoogleTest finds this by the type's namespace, and PrintToStringParamName makes the test's name
// from what it writes. Printing the key or the text as well would give names that are not allowed.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedRecord : public RecordFormat, public WithParamInterface<Damage> {};

// Expects one error, a copy of the spoiled text, a first start's text in its place, and the eleven
// other records as they were.
TEST_P(DamagedRecord, IsSetAsideAndOnlyThatRecordStartsAfresh) {
    const Damage& damage = GetParam();
    PlantVeteran();
    // Overwrites the veteran's text of this one record, so it has to come after PlantVeteran.
    Plant(damage.key, damage.text);

    ASSERT_TRUE(LoadData().IsInitialized());
    EXPECT_EQ(TakeErrors(""), 1);
    // None of the spoiled texts is "none", so a missing copy cannot be taken for a kept one.
    EXPECT_EQ(store->GetString(damage.key + "_1.1_unreadable_1", "none"), damage.text);
    EXPECT_EQ(Masked(damage.key), NewPlayer.at(damage.key));

    SaveAll();
    for (const auto& [key, text] : Veteran) {
        if (key != damage.key) {
            // The spoiled key is passed on because a fresh player record also changes what the
            // progress record is expected to hold.
            EXPECT_EQ(Stored(key), Kept(key, damage.key));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, DamagedRecord, ValuesIn(Damages()), PrintToStringParamName());

}  // namespace
