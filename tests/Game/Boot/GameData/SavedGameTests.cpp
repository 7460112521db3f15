/*
 * Starts the game on planted saves and checks what it loads, what it logs and what it writes back.
 * The first fixture loads the player data by hand in an empty scene and checks that a change
 * survives a restart. The veteran tests go through one cycle: a first start stores a full set of
 * records, one of them is altered, and a second start has to read it. The text taken from the disk
 * after the first start is their yardstick, and the log is cleared before the second so that its
 * warnings belong to that start alone. Two tables supply the altered records for the parameterized
 * tests, and two single tests cover values that must load without a warning.
 */
#include <span>

#include "Drive/Player.h"
#include "Drive/Sight.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/HitTest.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/Storage/CoroutineHandler.h"
#include "Platform/Storage/PrefsDatabase.h"
#include "Support/GameTest.h"

using namespace boot;
using namespace testing;
using engine::Json;

namespace {

class SavedGame : public support::GameTest {
protected:
    // The scene has to be chosen before Launch. It holds no objects, so the tests load the data
    // themselves through LoadData.
    SavedGame() {
        AddFile("dev/Bare.json", R"({"objects": []})");
        options.scene = "Bare";
    }

    // Starts the loading coroutine and runs the game until the service reports that it is
    // initialized. It is called again after a restart, because the data then have to be read anew.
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
    // The save is started but not waited for, and the restart follows at once. The new name can
    // only be read back below if quitting lets the save finish and the prepared file is not
    // planted a second time.
    CoroutineHandler::StartRoutine(player.ApplyChanges());

    Restart();
    EXPECT_EQ(LoadData().Player().Nickname(), "Renamed");
}

using Members = std::vector<std::pair<std::string, std::string>>;

/// A prepared save in which one record holds values that cannot be true: each member named is given the
/// value beside it, over what a veteran's first start stored. The members of `context` take values that
/// can be true, and that make the others matter.
struct Impossible {
    std::string record;
    // The values are JSON texts that are parsed before they are set, so a string carries its own
    // quotes: "many" with quotes is a JSON string, while 7 is a number.
    Members members;
    Members context = {};
};

// GoogleTest finds this by argument-dependent lookup and prints the record's name in place of the
// raw bytes of the parameter. Several rows share a record, so the row's index is still needed to
// tell them apart.
void PrintTo(const Impossible& impossible, std::ostream* out) {
    *out << impossible.record;
}

// Preset 0 mixes several faults in one list: 2147483647 is the largest 32-bit signed integer, so
// adding one to that level would overflow, and gem slot 70 lies beyond a MaxGemCount of 65.
// Presets 1 and 2 hold a single item each.
const std::string Presets =
    R"({"0": [{"GearType": 0, "Level": 2147483647, "MaxGemCount": 65, "GemSlots": {"0": "hat_attack_common",)"
    R"( "1": "no_such_gem", "70": "hat_attack_common"}}, {"GearType": 1, "Level": -3}, {"GearType": 99, "Level": 4}, {"GearType": 2},)"
    R"( {"GearType": 3}, {"GearType": 4}, {"GearType": 5}], "1": [{"GearType": 0}], "2": [{"GearType": 0}]})";

// Each row becomes a test of its own. A record has several rows where one member is to be tried
// with different values, as DeckSlotIndexState is, since a record can hold just one of them at a
// time. Every name under `members` must draw a warning, so a value that the game accepts belongs
// in `context`.
const Impossible Impossibles[] = {
    {"player_data",
     {{"SelectedSpellSlotIndex", R"({"0": 42, "9": 1})"},
      {"ConsentPermissionStatus", "7"},
      {"CompletedScenarios", "[1, 2, 3, 9, 4]"},
      {"CoreCounter", "-1"}}},
    {"player_data",
     {{"CurrentStageOrderNumber", "999"}},
     {{"CompletedStages", "[0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20]"}}},
    {"player_progress_data",
     {{"MaxHealthPoints", "-5"},
      {"DeckSlotIndexState", R"({"0": 1, "1": 0, "2": 0, "3": 0, "9": 7, "11": 0})"},
      {"Experience", "-1"},
      {"UnlockedItems", "[4, 5, 1, 2, 10, 3, 6, 9, 7, 70]"}}},
    {"player_progress_data", {{"DeckSlotIndexState", "{}"}, {"Level", "0"}, {"MaxHealthPoints", "0"}}},
    {"player_progress_data",
     {{"DeckSlotIndexState", R"({"0": 1, "1": 9, "2": 0, "3": 0})"},
      {"LeastMatchResult", R"({"MatchResult": 1, "ProgressFactor": 1e308, "WaveNumber": "x"})"}}},
    {"player_statistics_data",
     {{"MatchStatistics", R"({"Pve": [{"Team": 3, "SelectedSpells": [{"Spell": 77}]}], "5": []})"},
      {"PageOpenCount", R"({"Main": 1, "20": 2})"},
      {"WinStreak", "-4"}}},
    {"player_resources_data",
     {{"LevelRewardStates", R"({"2": 9})"},
      {"Currency", R"({"Soft": 100000})"},
      {"UniversalShards", R"({"Rare": 500, "Epic": 500})"},
      {"IndividualShards", R"({"MagicBolt": 200, "77": 5, "Undefined": 1})"},
      {"BluePrints", R"([{"GearType": 0, "Count": -100}, {"GearType": 99, "Count": 100}])"},
      {"Skipits", "-2"},
      {"Chests", R"([{"id": "c", "chestType": 4, "gems": [{"gemId": "no_such_gem", "count": 1}]}])"}}},
    {"player_resources_data",
     {{"Currency", R"({"Soft": 9223372036854775807, "Hard": 5})"}, {"Skipits", R"("many")"}}},
    {"cards_progressions_data",
     {{"Cards",
       R"([{"SpellId": 77, "Level": 4}, {"SpellId": 5, "Level": 0, "State": 3}, {"SpellId": 0, "State": 4},)"
       R"( {"SpellId": 1, "State": 4}, {"SpellId": 1, "State": 4}, {"SpellId": -1}])"}}},
    {"cards_progressions_data",
     {{"Cards",
       R"([{"SpellId": 5, "Level": 99, "State": 4}, {"SpellId": 0, "State": 4}, {"SpellId": 1, "State": 4}])"}}},
    {"products_data",
     {{"ProductPurchaseCount", R"({"gold_small": -3})"}, {"GemBundleOpenCount", R"({"b": -1})"}}},
    {"player_tasks_data",
     {{"Tasks",
       R"({"no_such_task": {"Id": "no_such_task", "stateType": 1}, "career_win_2": {"Id": "career_win_2",)"
       R"( "stateType": 9}})"},
      {"Sections", R"({"40": {"ChestCollectionState": 1}, "Weekly": {"ChestCollectionState": 6}})"},
      {"ChallengeActivationTime", R"({"12": 1767614400000})"}}},
    {"player_tasks_data", {{"ChallengeActivationTime", R"({"DailyRegular": 9223372036854775807})"}}},
    {"advertising_data", {{"RewardForAdWatch", R"({"currencyType": 9, "count": 5})"}}},
    {"advertising_data", {{"RewardForAdWatch", R"({"currencyType": 1, "count": -5})"}}},
    {"gears_progressions_data", {{"GearPresets", Presets}, {"CurrentPresetIndex", "7"}}},
    {"gears_progressions_data",
     {{"GearPresets",
       R"({"0": [{"GearType": 0}, {"GearType": 1}, {"GearType": 3}, {"GearType": 4}, {"GearType": 5}],)"
       R"( "1": [], "2": [{"GearType": 5, "Level": 3}]})"}}},
    {"gears_progressions_data",
     {{"GearPresets",
       R"({"1": [{"GearType": 0, "Level": 4}, {"GearType": 1}, {"GearType": 2}, {"GearType": 3}, {"GearType": 4},)"
       R"( {"GearType": 5}]})"}}},
    {"inventory_data",
     {{"Gems", R"(["hat_attack_common", "no_such_gem"])"},
      {"NewGems", R"(["hat_attack_common", "hat_attack_common", "no_such_gem"])"}}},
    {"stage_progress_data",
     {{"StageProgresses", R"({"1": 5})"},
      {"ChestStates",
       R"({"1": [{"index": 4, "state": 1}, {"index": 0, "state": 9}, {"index": 0, "state": 1}]})"}}},
    {"tower_progress_data",
     {{"TowerAttackSpeedLevel", "-1"}, {"TowerDamageLevel", "2147483647"}, {"TowerRadiusLevel", "4"}}},
};

// A record named in either table below or above must be listed here, because the tests look its
// text up with at(), which throws for a missing key. The keys stand without the "_1.1" that the
// stored entries carry.
constexpr const char* RecordKeys[] = {
    "player_data",           "player_progress_data",    "player_statistics_data",
    "player_resources_data", "cards_progressions_data", "products_data",
    "player_tasks_data",     "advertising_data",        "gears_progressions_data",
    "inventory_data",        "stage_progress_data",     "tower_progress_data"};

/// A veteran's records as his first start stored them, changed and started again.
class VeteranRecords : public support::GameTest {
protected:
    /// Launches and waits until the loader has handed over, answering the consent form if it comes.
    void UntilPlayable() {
        // The condition is tried repeatedly, so the form is answered whenever it turns up. Leaving
        // the Loader scene is not enough by itself: at least one control must also be reachable,
        // or a test could go on before the next screen takes input.
        Until(
            [&] {
                if (const auto accept = drive::PointOnObject("ConsentAnswers/Accept")) {
                    Tap(*accept);
                }
                return engine::Scenes::ActiveName() != "Loader" && !ui::ReachableControls().empty();
            },
            "the loader to hand over");
    }

    /// The text of each record on the disk, with the game closed.
    std::map<std::string, std::string> OnDisk() const {
        const platform::Prefs prefs = platform::PrefsDatabase(options.dataFolder / "prefs.db").ReadAll();
        std::map<std::string, std::string> records;
        for (const char* key : RecordKeys) {
            // std::get throws if the entry holds something other than text, so a record stored as
            // another type ends the test instead of passing as empty.
            records[key] = std::get<std::string>(prefs.at(std::string(key) + "_1.1"));
        }
        return records;
    }

    /// The texts logged at `level` or above.
    std::vector<std::string> Logged(engine::LogLevel level) const {
        std::vector<std::string> texts;
        for (const engine::LogEntry& entry : log.Entries()) {
            // Levels are compared by order, so asking for warnings returns errors as well. An
            // empty result for Warning therefore rules out both.
            if (entry.level >= level) {
                texts.push_back(entry.text);
            }
        }
        return texts;
    }

    /// What a veteran's first start stored.
    std::map<std::string, std::string> FirstStart() {
        PlantSaveFile("veteran");
        Launch();
        UntilPlayable();
        Wait(2);
        // The game is closed before the disk is read, so the texts returned are what the finished
        // run left behind.
        Quit();
        return OnDisk();
    }

    /// Starts again with `record` stored under its key, until the player's data are read.
    void StartWith(const std::string& key, const Json& record) {
        // Only the consent answer and the one record are named here. The other records have to
        // remain as the first start left them, since ImpossibleValues compares them with those
        // texts afterwards.
        Json save = Json::Parse(R"({"consent_answer": "accepted"})");
        save.Set(key + "_1.1", record.Dump());
        PlantSave(save.Dump());
        // Drops the entries of the first start, so that Logged reports only what reading the
        // altered record causes.
        log.ForgetEntries();
        Launch();
        // Stops as soon as the data are read, before the game is playable. A test that wants to
        // play calls UntilPlayable itself.
        Until([] { return GameDataService::Instance().IsInitialized(); }, "the player data");
    }
};

class ImpossibleValues : public VeteranRecords, public WithParamInterface<Impossible> {};

// Follows one altered record through three starts: the first stores it, the second must mend it
// and still play a match, and the third must find nothing left to mend.
TEST_P(ImpossibleValues, AreMendedOnceAndLeaveAGameThatPlays) {
    const Impossible& impossible = GetParam();
    const std::map<std::string, std::string> stored = FirstStart();
    Json record = Json::Parse(stored.at(impossible.record), impossible.record);
    // The context goes in first, so a member named in both lists would end up with the impossible
    // value.
    for (const Members& members : {impossible.context, impossible.members}) {
        for (const auto& [member, value] : members) {
            record.Set(member, Json::Parse(value));
        }
    }
    StartWith(impossible.record, record);

    const std::vector<std::string> warnings = Logged(engine::LogLevel::Warning);
    for (const auto& [member, value] : impossible.members) {
        // The record and colon directly before the member keep similar names apart:
        // "inventory_data: Gems" does not match a warning about "inventory_data: NewGems".
        const std::string named = "] " + impossible.record + ": " + member;
        EXPECT_THAT(warnings, Contains(HasSubstr(named))) << named << " was not mended";
    }
    // Each also holds for an empty list, so it is the loop above that proves warnings were logged.
    // This line adds that none of them concerns another record.
    EXPECT_THAT(warnings, Each(HasSubstr("] " + impossible.record + ": ")));
    for (const auto& [key, text] : stored) {
        if (key != impossible.record) {
            EXPECT_EQ(Record(key + "_1.1"), text) << key;
        }
    }

    UntilPlayable();
    drive::Player(*this).FinishMatch(600);
    // Only errors are ruled out here, because the mending warnings of this start are still in the
    // log.
    EXPECT_THAT(Logged(engine::LogLevel::Error), IsEmpty());
    Quit();
    // Without this the earlier mending warnings would fail the last check. With it, an empty log
    // shows that the mended values were stored and not just corrected in memory.
    log.ForgetEntries();
    Launch();
    UntilPlayable();
    EXPECT_THAT(Logged(engine::LogLevel::Warning), IsEmpty());
}

// With an empty prefix and no name generator the tests are numbered by row from 0, so a row
// inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(, ImpossibleValues, testing::ValuesIn(Impossibles));

/// An item whose identity cannot be read or is left out, put first in a list of a veteran's record: `list`
/// names the members down to it.
struct Unnamed {
    std::string record;
    // For example, "GearPresets" then "0" leads to the list of the first preset, while "Cards"
    // alone leads to a list directly inside the record.
    std::vector<std::string> list;
    std::string item;
    std::string warning;  // after the record's key
};

void PrintTo(const Unnamed& unnamed, std::ostream* out) {
    *out << unnamed.record << " " << unnamed.item;
}

// Returns a changed copy and leaves `value` as it was. Each call takes one name off the path and
// rebuilds that level around the result from below. For "GearPresets", "0" the third call gets an
// empty path and the preset's array, puts the item in front, and the two outer calls set the new
// array back into copies of their objects.
Json WithFirstItem(const Json& value, std::span<const std::string> list, const Json& item) {
    if (list.empty()) {
        Json::Array items{item};
        items.insert(items.end(), value.AsArray().begin(), value.AsArray().end());
        return items;
    }
    Json changed = value;
    changed.Set(list[0], WithFirstItem(value.At(list[0]), list.subspan(1), item));
    return changed;
}

// Each would take the place of the real item that its default names: the Thunderbolt card, the hat's
// blueprints, the hat of the first preset.
const Unnamed Unnameds[] = {
    {"cards_progressions_data",
     {"Cards"},
     R"({"Level": 7, "State": 8})",
     R"(Cards[0] was {"Level":7,"SpellId":0,"State":8}, is now removed)"},
    {"cards_progressions_data",
     {"Cards"},
     R"({"SpellId": null, "Level": 7, "State": 8})",
     R"(Cards[0] was {"Level":7,"SpellId":0,"State":8}, is now removed)"},
    {"player_resources_data",
     {"BluePrints"},
     R"({"KitType": 0, "Count": 999})",
     R"(BluePrints[0] was {"GearType":0,"KitType":0,"Count":999}, is now removed)"},
    {"gears_progressions_data",
     {"GearPresets", "0"},
     R"({"Level": 9, "GemSlots": {}, "MaxGemCount": 5, "UnlockedGemSlots": 2, "GearKitType": 0})",
     R"(GearPresets[0][0] was {"Level":9,"GearType":0,"GemSlots":{},"MaxGemCount":5,)"
     R"("UnlockedGemSlots":2,"GearKitType":0}, is now removed)"},
    {"cards_progressions_data",
     {"Cards"},
     R"({"Level": 7, "SpellId": "x", "State": 8})",
     R"(Cards[0] was {"Level":7,"SpellId":"x","State":8}, is now removed)"},
    {"player_resources_data",
     {"BluePrints"},
     R"({"GearType": "x", "KitType": 0, "Count": 999})",
     R"(BluePrints[0] was {"GearType":"x","KitType":0,"Count":999}, is now removed)"},
    {"gears_progressions_data",
     {"GearPresets", "0"},
     R"({"GearType": "x", "Level": 9})",
     R"(GearPresets[0][0] was {"Level":9,"GearType":"x","GemSlots":{},"MaxGemCount":5,)"
     R"("UnlockedGemSlots":2,"GearKitType":0}, is now removed)"},
};

class UnnamedItem : public VeteranRecords, public WithParamInterface<Unnamed> {};

TEST_P(UnnamedItem, LeavesAloneAndEveryValidItemStaysAsStored) {
    const Unnamed& unnamed = GetParam();
    const std::map<std::string, std::string> stored = FirstStart();
    const Json record = Json::Parse(stored.at(unnamed.record), unnamed.record);
    StartWith(unnamed.record, WithFirstItem(record, unnamed.list, Json::Parse(unnamed.item)));
    // ElementsAre with one matcher demands exactly one warning. Its text shows the item with
    // defaults filled in: {"Level": 7, "State": 8} is reported with "SpellId":0, whereas an
    // unreadable "x" is reported as it stood. The index is [0] because the item was put first.
    EXPECT_THAT(Logged(engine::LogLevel::Warning),
                ElementsAre(EndsWith(unnamed.record + ": " + unnamed.warning)));
    // Comparing the whole text shows that the added item is gone and that the real items kept
    // their values and their order.
    EXPECT_EQ(Record(unnamed.record + "_1.1"), stored.at(unnamed.record));
}

INSTANTIATE_TEST_SUITE_P(, UnnamedItem, testing::ValuesIn(Unnameds));

TEST_F(VeteranRecords, ACardThatLeavesItsSpellOutIsTheDefaultSpellsWhereNoOtherCardIs) {
    Json record = Json::Parse(FirstStart().at("cards_progressions_data"));
    // This card names no spell and takes the place of the Thunderbolt card, which the loop leaves
    // out. Without a rival for that spell the default is to be accepted, unlike the same omission
    // in the table above.
    Json::Array cards{Json::Parse(R"({"Level": 3, "State": 4})")};
    for (const Json& card : record.At("Cards").AsArray()) {
        if (card.At("SpellId").AsInteger() != static_cast<int>(SpellId::Thunderbolt)) {
            cards.push_back(card);
        }
    }
    // One card was added, so the sizes agree only if exactly one was left out. Had the veteran no
    // Thunderbolt card, the list would be one longer and the test would not try what it means to.
    ASSERT_EQ(cards.size(), record.At("Cards").AsArray().size());
    record.Set("Cards", cards);
    StartWith("cards_progressions_data", record);
    EXPECT_THAT(Logged(engine::LogLevel::Warning), IsEmpty());
    const auto& held = GameDataService::Instance().CardProgress().Cards();
    const CardProgressData* card = engine::FindIf(
        held, [](const CardProgressData& each) { return each.SpellId == SpellId::Thunderbolt; });
    // FindIf gives a null pointer when nothing matches, so the test must stop here before the card
    // is read.
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Level, 3);
    EXPECT_EQ(card->State, CardState::CanLevelUp);
}

TEST_F(VeteranRecords, AClearedNicknameStartsAsStored) {
    Json record = Json::Parse(FirstStart().at("player_data"));
    record.Set("NickName", "");
    StartWith("player_data", record);
    EXPECT_EQ(GameDataService::Instance().Player().Nickname(), "");
    EXPECT_THAT(Logged(engine::LogLevel::Warning), IsEmpty());
    // Together with the absence of warnings, this shows that loading took the record as valid: the
    // stored text is still exactly the one that was planted.
    EXPECT_EQ(Record("player_data_1.1"), record.Dump());
}

}  // namespace
