// Stored values that read well but cannot be true, or that cannot be read as their members' types, are mended
// with one warning each, and the mended record is saved, while the rest of the record and the other records
// stay as they are.
#include <regex>

#include "Engine/Assets/DequeCodec.h"
#include "Support/GameDataTest.h"

using namespace testing;

namespace {

// One planted record with the warnings and the saved text expected from it. The warnings have to
// be listed in the order in which they are logged.
struct Repair {
    // The record's name without the version, as Plant and Stored take it.
    std::string record;
    // The whole text to plant. Members left out of it are part of the case, since missing entries
    // may be put back with warnings of their own.
    std::string stored;
    std::vector<std::string> warnings;
    std::string mended;  // a part of the text saved afterwards
};

// Shown by GoogleTest when a case fails. The cases have no names, so the record and its text are
// what tells them apart.
void PrintTo(const Repair& repair, std::ostream* out) {
    *out << repair.record << " " << repair.stored;
}

/// The warnings of pieces put back into a preset, from its place `first` on.
std::vector<std::string> PutBack(int preset, size_t first, std::initializer_list<int> gearTypes) {
    // Each piece gets a warning of its own, in the order given, and is expected as a new piece of
    // its type. Pieces that take a level or sockets from another preset differ from that and are
    // written out in the cases.
    std::vector<std::string> warnings;
    for (int gearType : gearTypes) {
        // The place counts up with each piece: PutBack(0, 2, {2, 3, 4, 5}) names GearPresets[0][2]
        // to GearPresets[0][5].
        warnings.push_back("gears_progressions_data: GearPresets[" + std::to_string(preset) + "][" +
                           std::to_string(first++) + "] was missing, is now " +
                           support::NewGearPieces({gearType}));
    }
    return warnings;
}

/// The warning that a whole preset was put back, with its pieces.
std::string PresetPutBack(int preset, const std::string& pieces) {
    // A preset that is missing altogether gives a single warning that holds all its pieces, while
    // a preset that is there but incomplete, even an empty one, gives one warning for each piece,
    // as PutBack lists them.
    return "gears_progressions_data: GearPresets[" + std::to_string(preset) + "] was missing, is now [" +
           pieces + "]";
}

/// The lists joined.
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> lists) {
    // Keeps the order of the lists and of their items, as the result is compared with the log item
    // by item.
    std::vector<std::string> joined;
    for (const auto& list : lists) {
        joined.insert(joined.end(), list.begin(), list.end());
    }
    return joined;
}

// Boots of level 3 with nothing in their sockets. One case stores them in preset 0 and expects the
// same text in presets 1 and 2, where they were missing.
const std::string ThirdLevelBoots =
    R"({"Level":3,"GearType":5,"GemSlots":{},"MaxGemCount":5,"UnlockedGemSlots":2,"GearKitType":0})";

// A hat whose MaxGemCount was stored as 2147483647. The presets put back hold it with 64, which
// shows that a value is brought into its range before other presets copy it.
const std::string SocketedHat =
    R"({"Level":1,"GearType":0,"GemSlots":{},"MaxGemCount":64,"UnlockedGemSlots":2,"GearKitType":0})";

// Warnings follow the order of the repairs. Values that name nothing known go first, with places
// counted in the stored list, and later repairs count in what is left. In the blueprint case type
// 99 leaves from place 0, so type -1, stored at place 3, is warned of as BluePrints[2]. The second
// blueprint of type 1 then leaves from place 1, and the first, now at place 0, has its count
// raised from -2 to 0.
const Repair Repairs[] = {
    {"player_data",
     R"({"Id": "a", "NickName": "b", "SelectedSpellSlotIndex": {"0": 42, "1": 5, "2": 5, "3": -1, "9": 1},
        "ConsentPermissionStatus": 7,
        "CompletedScenarios": [1, 9, 2], "ScenarioCheckPointIndex": {"8": 1, "MainMetaScenario": 3},
        "CoreCounter": -2, "AudioMuted": true})",
     {"player_data: SelectedSpellSlotIndex[0] was 42, is now removed",
      "player_data: ScenarioCheckPointIndex[8] was 1, is now removed",
      "player_data: CompletedScenarios[1] was 9, is now removed",
      "player_data: ConsentPermissionStatus was 7, is now 0",
      "player_data: SelectedSpellSlotIndex[2] was 5, is now removed",
      "player_data: SelectedSpellSlotIndex[3] was -1, is now removed",
      "player_data: SelectedSpellSlotIndex[9] was 1, is now removed",
      "player_data: CoreCounter was -2, is now 0"},
     R"("SelectedSpellSlotIndex":{"1":5},"ScenarioCheckPointIndex":{"MainMetaScenario":3},)"},
    {"player_progress_data",
     R"({"MaxHealthPoints": -5, "Level": 0, "Experience": -1, "DeckSlotIndexState": {"0": 1, "1": 9, "2": 0, "3": 2},
        "UnlockedItems": [4, 40], "LeastMatchResult": {"MatchType": 6, "MatchResult": 1, "WaveNumber": 3}})",
     {"player_progress_data: DeckSlotIndexState[1] was 9, is now 2",
      "player_progress_data: LeastMatchResult.MatchType was 6, is now 0",
      "player_progress_data: UnlockedItems[1] was 40, is now removed",
      "player_progress_data: MaxHealthPoints was -5, is now 100",
      "player_progress_data: Level was 0, is now 1", "player_progress_data: Experience was -1, is now 0",
      "player_progress_data: DeckSlotIndexState[0] was 1, is now 0"},
     R"("Experience":0,"Level":1,"MaxHealthPoints":100,"DeckSlotIndexState":{"0":0,"1":2,"2":0,"3":2},)"},
    // A slot missing below another is put back as its unlock has it, and one beyond the fifth leaves.
    {"player_progress_data",
     R"({"DeckSlotIndexState": {"1": 0, "5": 0}, "UnlockedItems": [4]})",
     {"player_progress_data: DeckSlotIndexState[5] was 0, is now removed",
      "player_progress_data: DeckSlotIndexState[0] was missing, is now 0"},
     R"("DeckSlotIndexState":{"1":0,"0":0})"},
    {"player_statistics_data",
     R"({"MatchStatistics": {"Pve": [{"Team": 4, "Result": 0, "SelectedSpells": [{"Spell": 77, "CastCount": 2}]}],
        "7": []}, "PageOpenCount": {"Main": 2, "12": 1}, "WinStreak": -1})",
     {"player_statistics_data: MatchStatistics[Pve][0].Team was 4, is now 0",
      R"(player_statistics_data: MatchStatistics[Pve][0].SelectedSpells[0] was {"Spell":77,"CastCount":2}, is now removed)",
      "player_statistics_data: MatchStatistics[7] was [], is now removed",
      "player_statistics_data: PageOpenCount[12] was 1, is now removed",
      "player_statistics_data: MatchStatistics[Pvp] was missing, is now []",
      "player_statistics_data: WinStreak was -1, is now 0"},
     R"({"MatchStatistics":{"Pve":[{"RatingBeforeMatch":0,"Team":0,"StartTimeMs":0,"EndTimeMs":0,"Result":0,)"
     R"("SelectedSpells":[]}],"Pvp":[]},)"},
    {"player_resources_data",
     R"({"LevelRewardStates": {"2": 9, "3": 1}, "Currency": {"Soft": -4}, "UniversalShards": {"Rare": 1},
        "IndividualShards": {"Undefined": 3, "77": 1, "Wind": 2}, "Skipits": -1,
        "BluePrints": [{"GearType": 99, "Count": 1}, {"GearType": 1, "Count": -2}, {"GearType": 1, "Count": 5},
                       {"GearType": -1, "Count": 1}],
        "Chests": [{"id": "c", "chestType": 3, "scrolls": [{"spellId": 77}, {"spellId": 2}],
                    "gems": [{"gemId": "nope", "count": 1}, {"gemId": "hat_attack_common", "count": 1}]}]})",
     {"player_resources_data: LevelRewardStates[2] was 9, is now removed",
      R"(player_resources_data: Chests[0].scrolls[0] was {"spellId":77}, is now removed)",
      "player_resources_data: IndividualShards[77] was 1, is now removed",
      R"(player_resources_data: BluePrints[0] was {"GearType":99,"KitType":0,"Count":1}, is now removed)",
      "player_resources_data: Currency[Hard] was missing, is now 25",
      "player_resources_data: UniversalShards[Common] was missing, is now 0",
      "player_resources_data: UniversalShards[Epic] was missing, is now 0",
      "player_resources_data: IndividualShards[Undefined] was 3, is now removed",
      "player_resources_data: Currency[Soft] was -4, is now 0",
      R"(player_resources_data: BluePrints[2] was {"GearType":-1,"KitType":0,"Count":1}, is now removed)",
      R"(player_resources_data: BluePrints[1] was {"GearType":1,"KitType":0,"Count":5}, is now removed)",
      "player_resources_data: BluePrints[0].Count was -2, is now 0",
      "player_resources_data: Skipits was -1, is now 0",
      R"(player_resources_data: Chests[0].gems[0] was {"count":1,"gemId":"nope"}, is now removed)"},
     R"("IndividualShards":{"Wind":2},"UniversalShards":{"Rare":1,"Common":0,"Epic":0},)"
     R"("Currency":{"Soft":0,"Hard":25},"BluePrints":[{"GearType":1,"KitType":0,"Count":0}],"Skipits":0})"},
    {"player_resources_data",
     R"({"Currency": {"Soft": 0, "Hard": 25}, "UniversalShards": {"Common": 0, "Rare": 0, "Epic": 0},
        "LeastMatchRewards": {"gems": [{"gemId": "nope", "count": 1}],
                              "chests": [{"id": "c", "gems": [{"gemId": "gone", "count": 2}]}]}})",
     {R"(player_resources_data: LeastMatchRewards.gems[0] was {"count":1,"gemId":"nope"}, is now removed)",
      R"(player_resources_data: LeastMatchRewards.chests[0].gems[0] was {"count":2,"gemId":"gone"}, is now removed)"},
     R"("gems":[],"blueprints":[],"skipits":[]}],"progress":[],"gems":[],)"},
    {"cards_progressions_data",
     R"({"Cards": [{"SpellId": 77, "Level": 3}, {"SpellId": 5, "Level": 0, "State": 3}, {"SpellId": 5},
        {"SpellId": -1}]})",
     {R"(cards_progressions_data: Cards[0] was {"Level":3,"SpellId":77,"State":1}, is now removed)",
      "cards_progressions_data: Cards[1].State was 3, is now 1",
      R"(cards_progressions_data: Cards[2] was {"Level":1,"SpellId":-1,"State":1}, is now removed)",
      R"(cards_progressions_data: Cards[1] was {"Level":1,"SpellId":5,"State":1}, is now removed)",
      "cards_progressions_data: Cards[0].Level was 0, is now 1"},
     R"({"Cards":[{"Level":1,"SpellId":5,"State":1}]})"},
    {"player_tasks_data",
     R"({"Tasks": {"a": {"Id": "a", "stateType": 8}}, "Sections": {"9": {"ChestCollectionState": 1},
        "Weekly": {"ChestCollectionState": 5}}, "ChallengeActivationTime": {"10": 5}})",
     {"player_tasks_data: Tasks[a].stateType was 8, is now 0",
      "player_tasks_data: Sections[9] was "
      R"({"ChestCollectionState":1}, is now removed)",
      "player_tasks_data: Sections[Weekly].ChestCollectionState was 5, is now 0",
      "player_tasks_data: ChallengeActivationTime[10] was 5, is now removed"},
     R"("Sections":{"Weekly":{"ChestCollectionState":0}},"ChallengeActivationTime":{}})"},
    {"advertising_data",
     R"({"IsInterstitialDisabled": true, "RewardForAdWatch": {"currencyType": 5, "count": 3}})",
     {R"(advertising_data: RewardForAdWatch was {"currencyType":5,"count":3}, is now null)"},
     R"({"IsInterstitialDisabled":true})"},
    {"advertising_data",
     R"({"RewardForAdWatch": {"currencyType": 1, "count": -3}})",
     {"advertising_data: RewardForAdWatch.count was -3, is now 0"},
     R"("RewardForAdWatch":{"currencyType":1,"count":0})"},
    {"gears_progressions_data",
     R"({"GearPresets": {"0": [{"Level": 2147483647, "GearType": 0, "MaxGemCount": 65, "UnlockedGemSlots": 80,
        "GemSlots": {"0": "hat_attack_common", "1": "nope", "70": "hat_attack_common"}}, {"GearType": 99, "Level": 4},
        {"Level": -3, "GearType": 1, "GearKitType": 3}, {"GearType": 0}], "1": [{"GearType": 0}]},
        "CurrentPresetIndex": 7})",
     Joined(
         {{R"(gears_progressions_data: GearPresets[0][1] was {"Level":4,"GearType":99,"GemSlots":{},)"
           R"("MaxGemCount":5,"UnlockedGemSlots":2,"GearKitType":0}, is now removed)",
           "gears_progressions_data: GearPresets[0][2].GearKitType was 3, is now 0",
           "gears_progressions_data: GearPresets[0][2] was " + support::NewGearPieces({0}) +
               ", is now removed"},
          {"gears_progressions_data: GearPresets[0][0].MaxGemCount was 65, is now 64",
           "gears_progressions_data: GearPresets[0][0].UnlockedGemSlots was 80, is now 64",
           "gears_progressions_data: GearPresets[0][0].Level was 2147483647, is now 20",
           R"(gears_progressions_data: GearPresets[0][0].GemSlots[1] was "nope", is now removed)",
           R"(gears_progressions_data: GearPresets[0][0].GemSlots[70] was "hat_attack_common", is now removed)",
           "gears_progressions_data: GearPresets[0][1].Level was -3, is now 1"},
          PutBack(0, 2, {2, 3, 4, 5}),
          PutBack(1, 1, {1, 2, 3, 4, 5}),
          {PresetPutBack(2,
                         R"({"Level":20,"GearType":0,"GemSlots":{},"MaxGemCount":64,"UnlockedGemSlots":64,)"
                         R"("GearKitType":0},)" +
                             support::NewGearPieces({1, 2, 3, 4, 5})),
           "gears_progressions_data: CurrentPresetIndex was 7, is now 0"}}),
     R"({"GearPresets":{"0":[{"Level":20,"GearType":0,"GemSlots":{"0":"hat_attack_common"},"MaxGemCount":64,)"
     R"("UnlockedGemSlots":64,"GearKitType":0},{"Level":1,"GearType":1,)"},
    {"gears_progressions_data", R"({"GearPresets":{"0":[{"MaxGemCount":2147483647}]}})",
     Joined({{"gears_progressions_data: GearPresets[0][0].MaxGemCount was 2147483647, is now 64"},
             PutBack(0, 1, {1, 2, 3, 4, 5}),
             {PresetPutBack(1, SocketedHat + "," + support::NewGearPieces({1, 2, 3, 4, 5})),
              PresetPutBack(2, SocketedHat + "," + support::NewGearPieces({1, 2, 3, 4, 5}))}}),
     R"("MaxGemCount":64,)"},
    {"gears_progressions_data",
     R"({"GearPresets": {"0": [{"GearType": 5, "Level": 3}, {"GearType": 0, "GemSlots": {"0": "hat_attack_common"}},
        {"GearType": 2}, {"GearType": 3}, {"GearType": 4}], "1": []}})",
     // The pieces put back into the empty and the missing preset take the levels of preset 0, not its gems.
     Joined({PutBack(0, 5, {1}),
             PutBack(1, 0, {0, 1, 2, 3, 4}),
             {"gears_progressions_data: GearPresets[1][5] was missing, is now " + ThirdLevelBoots,
              PresetPutBack(2, support::NewGearPieces({0, 1, 2, 3, 4}) + "," + ThirdLevelBoots)}}),
     R"({"GearPresets":{"0":[)" + ThirdLevelBoots +
         R"(,{"Level":1,"GearType":0,"GemSlots":{"0":"hat_attack_common"},"MaxGemCount":5,)"
         R"("UnlockedGemSlots":2,"GearKitType":0},)" +
         support::NewGearPieces({2, 3, 4, 1}) + R"(],"1":[)" + support::NewGearPieces({0, 1, 2, 3, 4}) + "," +
         ThirdLevelBoots + R"(],"2":[)" + support::NewGearPieces({0, 1, 2, 3, 4}) + "," + ThirdLevelBoots +
         R"(]},"CurrentPresetIndex":0})"},
    {"inventory_data",
     R"({"Gems": ["nope", "hat_attack_common"], "NewGems": ["hat_attack_common", "hat_attack_common"]})",
     {R"(inventory_data: Gems[0] was "nope", is now removed)",
      R"(inventory_data: NewGems[1] was "hat_attack_common", is now removed)"},
     R"({"Gems":["hat_attack_common"],"NewGems":["hat_attack_common"]})"},
    {"stage_progress_data",
     R"({"StageProgresses": {"1": 5, "2": 1}, "ChestStates": {"1": [{"index": 4, "state": 1}, {"index": 0, "state": 7},
        {"index": 0, "state": 2}]}})",
     {"stage_progress_data: StageProgresses[1] was 5, is now removed",
      "stage_progress_data: ChestStates[1][1].state was 7, is now 0",
      R"(stage_progress_data: ChestStates[1][0] was {"index":4,"state":1}, is now removed)",
      R"(stage_progress_data: ChestStates[1][1] was {"index":0,"state":2}, is now removed)"},
     R"({"StageProgresses":{"2":1},"ChestStates":{"1":[{"index":0,"state":0}]}})"},
    {"tower_progress_data",
     R"({"TowerAttackSpeedLevel": -2, "TowerDamageLevel": 99, "TowerRadiusLevel": 3})",
     {"tower_progress_data: TowerAttackSpeedLevel was -2, is now 0",
      "tower_progress_data: TowerDamageLevel was 99, is now 5"},
     R"({"TowerAttackSpeedLevel":0,"TowerDamageLevel":5,"TowerRadiusLevel":3})"},
};

// Adds two readers to the common fixture: one for the warnings logged so far, and one for the copy
// of a text that was set aside.
class StoredRecords : public support::GameDataTest {
protected:
    /// Without the sender's name.
    std::vector<std::string> Warnings() const {
        // The texts stay in the order in which they were logged, on which the ordered comparisons
        // below rely. Entries of other levels are passed over.
        std::vector<std::string> texts;
        for (const engine::LogEntry& entry : log.Entries()) {
            if (entry.level == engine::LogLevel::Warning) {
                // The first "] " ends the sender's name, and the 2 skips it. Later ones belong to
                // the message itself, as in "Gems[1] was 5", so the search must not start from the
                // end.
                texts.push_back(entry.text.substr(entry.text.find("] ") + 2));
            }
        }
        return texts;
    }

    /// The copy of the text as it was stored, kept when a value in it could not be read.
    std::string Backup(const std::string& record) const {
        // Looks under the first backup number alone, which is enough where a test starts without
        // older copies. "none" stands for no copy.
        return store->GetString(StoredKey(record) + "_unreadable_1", "none");
    }
};

// Runs once for each entry of Repairs.
class MendedRecord : public StoredRecords, public WithParamInterface<Repair> {};

// Plants the faulty record beside a sound one, loads, and checks the warnings, the saved text and
// that the sound record was not touched.
TEST_P(MendedRecord, IsWarnedOfOnceARepairAndSaved) {
    const Repair& repair = GetParam();
    // The sound record must not be the one under repair, so the inventory cases use the stage
    // record instead.
    const std::string other = repair.record == "inventory_data" ? "stage_progress_data" : "inventory_data";
    // One text serves both records, as each skips the members it does not know. A save would drop
    // those members and the text would change, so finding it unaltered below also proves that the
    // sound record was not written again.
    const std::string otherText = R"({"Gems":["hat_attack_common"],"NewGems":[],"StageProgresses":{}})";
    Plant(other, otherText);
    // The records that are not planted start as on a first run. That matters in the progress
    // cases: the new player has no spell in the deck, so a slot stored with state 1 is mended to
    // 0.
    Plant(repair.record, repair.stored);
    LoadData();
    // Asks for the same warnings in the same order and for no others, so a repair made twice, or
    // one in another record, fails the case too.
    EXPECT_THAT(Warnings(), ElementsAreArray(repair.warnings));
    // Looks for a part of the text, so a case can state just the members it is about.
    EXPECT_THAT(Stored(repair.record), HasSubstr(repair.mended));
    EXPECT_EQ(Stored(other), otherText);
}

// The cases are numbered by their place in the array, so one put in between changes the names of
// those behind it.
INSTANTIATE_TEST_SUITE_P(, MendedRecord, ValuesIn(Repairs));

/// One stored value that cannot be read as its member's type, in a record that is otherwise whole. `text`
/// holds "@" where the value goes: the record is planted with `stored` there, and must hold `mended` there
/// afterwards, and nothing else changed.
struct Unreadable {
    // Also picks the reader from SavedForms, so it has to be one of the keys listed there.
    std::string record;
    std::string text;
    // Goes in as JSON, so a text needs its own quotes. Where it adds an item or an entry, it
    // brings the comma with it.
    std::string stored;
    // Empty when the item or entry leaves, which takes its comma away as well and keeps the text
    // whole.
    std::string mended;
    // The test puts the key and a colon in front. It states the value as it was stored and the
    // final one, not what lies between.
    std::string warning;      // after the record's key
    bool isKeptAside = true;  // false for a text that reads whole, and that only a repair changes
};

// Names the record and the odd value, which together point to the case when one fails.
void PrintTo(const Unreadable& unreadable, std::ostream* out) {
    *out << unreadable.record << " " << unreadable.stored;
}

// Replaces the first "@", and just that one. The text is taken by value, so the shared template
// stays reusable. With "0" the Player template ends in "CoreCounter": 0, and a template without
// "@" makes replace throw.
std::string Filled(std::string text, const std::string& value) {
    return text.replace(text.find('@'), 1, value);
}

/// The text that the record saves after reading `text`.
template <class Record>
std::string SavedForm(const std::string& text) {
    // Reads and writes the text with the record's own codec, without the load that mends and
    // warns. The expected texts can therefore be written with spaces, in any order of members and
    // without the defaults: a card given as {"SpellId": 1, "Level": 1} comes out with Level first
    // and its State added.
    return engine::FromJsonText<Record>(text, "expected", engine::ReadMode::Lenient).ToJsonText();
}

// A case names its record by a text known at run time, while SavedForm needs the type when it is
// compiled. This table leads from the one to the other, and `at` throws for a key that it lacks.
const std::map<std::string, std::string (*)(const std::string&)> SavedForms = {
    {boot::PlayerData::Key, &SavedForm<boot::PlayerData>},
    {boot::PlayerProgressData::Key, &SavedForm<boot::PlayerProgressData>},
    {boot::PlayerStatisticsData::Key, &SavedForm<boot::PlayerStatisticsData>},
    {boot::PlayerResourcesData::Key, &SavedForm<boot::PlayerResourcesData>},
    {boot::CardsProgressionsData::Key, &SavedForm<boot::CardsProgressionsData>},
    {boot::ProductsData::Key, &SavedForm<boot::ProductsData>},
    {boot::PlayerTasksData::Key, &SavedForm<boot::PlayerTasksData>},
    {boot::AdvertisingData::Key, &SavedForm<boot::AdvertisingData>},
    {boot::GearProgressionsData::Key, &SavedForm<boot::GearProgressionsData>},
    {boot::InventoryData::Key, &SavedForm<boot::InventoryData>},
    {boot::StageProgressData::Key, &SavedForm<boot::StageProgressData>},
    {boot::TowerMetaProgressData::Key, &SavedForm<boot::TowerMetaProgressData>},
};

// StageCycleCount is not at its default, so a record that started afresh instead of losing one
// value would be noticed.
const std::string Player = R"({"Id": "a", "NickName": "b", "StageCycleCount": 2, "CoreCounter": @})";
// The deck states and unlocked items are those of a first start. With the new player's empty deck
// they need no repair, so the one warning can come from ProgressFactor alone. Level 12 and wave 3
// show that the values around it stay.
const std::string Progress =
    R"({"Level": 12, "DeckSlotIndexState": {"0": 0, "1": 0, "2": 2, "3": 2}, "UnlockedItems": [4, 5],)"
    R"( "LeastMatchResult": {"MatchResult": 1, "ProgressFactor": @, "WaveNumber": 3}})";
// Both lists have to be there, because a missing one would be put back with a second warning.
const std::string Statistics = R"({"MatchStatistics": {"Pve": [], "Pvp": []}, "WinStreak": @})";
// A member to be set into larger texts, not a whole object. It has the three kinds that would
// otherwise be put back with warnings, and the 4 shows that a stored amount survives.
const std::string Shards = R"("UniversalShards": {"Common": 0, "Rare": 4, "Epic": 0})";
// The fault is in the second card, and the first shows that its neighbour keeps its level and
// state.
const std::string Cards =
    R"({"Cards": [{"SpellId": 5, "Level": 2, "State": 4}, {"SpellId": 1, "Level": @}]})";
// ProgressValue and stateType are not at zero, so a task that was reset as a whole would be told
// from one that lost its StartValue.
const std::string Tasks =
    R"({"Tasks": {"a": {"Id": "a", "StartValue": @, "ProgressValue": 1, "stateType": 1}}})";
// All three presets have all six types. Anything less would be filled up on loading, and the test
// allows for one warning.
const std::string Gear = R"({"GearPresets": {"0": [{"GearType": 0, "Level": @},)" +
                         support::NewGearPieces({1, 2, 3, 4, 5}) + R"(], "1": [)" +
                         support::NewGearPieces({0, 1, 2, 3, 4, 5}) + R"(], "2": [)" +
                         support::NewGearPieces({0, 1, 2, 3, 4, 5}) + "]}}";
// The "@" follows a whole entry. A faulty entry is put there with its comma, as in {"1": 2, "2":
// "x"}, and with nothing put there the text is still whole.
const std::string Stages =
    R"({"StageProgresses": {"1": 2@}, "ChestStates": {"1": [{"index": 0, "state": 1}]}})";

// Here the faulty item goes in front of a sound one. The sound card is of spell 0, the default of
// a card, so a faulty card read as the default would clash with it. Its level 2 against the 7 of
// the faulty ones tells which of the two was kept.
const std::string CardList = R"({"Cards": [@{"SpellId": 0, "Level": 2, "State": 4}]})";
// The same arrangement for the spells cast in a match, with the count 2 marking the item that has
// to stay.
const std::string Casts =
    R"({"MatchStatistics": {"Pve": [{"Result": 1, "SelectedSpells": [@{"Spell": 0, "CastCount": 2}]}], "Pvp": []}})";
// Both identity members, GearType and KitType, are at 0 in the sound blueprint, and its count of
// 100 tells it from the 999 of the faulty ones.
const std::string Blueprints = R"({"Currency": {"Soft": 1, "Hard": 5}, )" + Shards +
                               R"(, "BluePrints": [@{"GearType": 0, "KitType": 0, "Count": 100}]})";
/// A chest that holds `payloads`.
std::string ChestOf(const std::string& payloads) {
    // Currency and shards are complete and the chest has an id of its own, so that nothing but the
    // payload calls for a repair. The payload brings the "@" with it, and Filled replaces it
    // afterwards.
    return R"({"Currency": {"Soft": 1, "Hard": 5}, )" + Shards +
           R"(, "Chests": [{"id": "c", "chestType": 1, )" + payloads + "}]}";
}
// Like Gear, with every preset complete, but the faulty piece comes in addition to the six. When
// it has left, the level 2 piece of type 0 is first in its preset again.
const std::string GearList = R"({"GearPresets": {"0": [@{"GearType": 0, "Level": 2},)" +
                             support::NewGearPieces({1, 2, 3, 4, 5}) + R"(], "1": [)" +
                             support::NewGearPieces({0, 1, 2, 3, 4, 5}) + R"(], "2": [)" +
                             support::NewGearPieces({0, 1, 2, 3, 4, 5}) + "]}}";
// The sound chest slot has the default index 0 and state 1, while the faulty ones have state 2.
const std::string ChestSlots = R"({"ChestStates": {"1": [@{"index": 0, "state": 1}]}})";

// For each record, a member of the wrong type and a number that its type cannot hold, in a member, in an
// item of a list or in an entry of a map. A member takes its first-run value, or the default of its item,
// and an item or an entry without one leaves.
const Unreadable Unreadables[] = {
    {"player_data", Player, R"("many")", "0", R"(CoreCounter was "many", is now 0)"},
    {"player_data", Player, "10000000000", "2147483647", "CoreCounter was 10000000000, is now 2147483647"},
    {"player_progress_data", Progress, R"("x")", "null",
     R"(LeastMatchResult.ProgressFactor was "x", is now null)"},
    {"player_progress_data", Progress, "1e308", "3.4028235e38",
     "LeastMatchResult.ProgressFactor was 1e+308, is now 3.4028235e+38"},
    {"player_statistics_data", Statistics, "[]", "0", "WinStreak was [], is now 0"},
    {"player_statistics_data", Statistics, "-1e300", "0", "WinStreak was -1e+300, is now 0"},
    {"player_resources_data", R"({"Currency": {"Soft": 10, "Hard": @}, )" + Shards + "}", R"("lots")", "25",
     R"(Currency[Hard] was "lots", is now 25)"},
    {"player_resources_data", R"({"Currency": {"Soft": @, "Hard": 5}, )" + Shards + "}",
     "9223372036854775807", "2147483647", "Currency[Soft] was 9223372036854775807, is now 2147483647"},
    {"player_resources_data", R"({"Currency": {"Soft": 1, "Hard": 5}, "Skipits": @, )" + Shards + "}",
     R"("many")", "0", R"(Skipits was "many", is now 0)"},
    {"cards_progressions_data", Cards, "true", "1", "Cards[1].Level was true, is now 1"},
    {"cards_progressions_data", Cards, "-10000000000", "1", "Cards[1].Level was -10000000000, is now 1"},
    {"products_data", R"({"OfferShow": {"a": 1@}})", R"(, "b": "x")", "",
     R"(OfferShow[b] was "x", is now removed)"},
    {"products_data", R"({"LeastSurpriseTime": @})", "9223372036854775808", "9223372036854775807",
     "LeastSurpriseTime was 9.223372036854776e+18, is now 9223372036854775807"},
    {"player_tasks_data", Tasks, R"({"n": 1})", "0", R"(Tasks[a].StartValue was {"n":1}, is now 0)"},
    {"player_tasks_data", Tasks, "2147483648", "2147483647",
     "Tasks[a].StartValue was 2147483648, is now 2147483647"},
    {"advertising_data", R"({"IsInterstitialDisabled": @})", "1", "false",
     "IsInterstitialDisabled was 1, is now false"},
    {"advertising_data", R"({"LeastAdvertisingWatchTimeUnixMs": @})", "-1e30", "-9223372036854775808",
     "LeastAdvertisingWatchTimeUnixMs was -1e+30, is now -9223372036854775808"},
    {"gears_progressions_data", Gear, R"("top")", "1", R"(GearPresets[0][0].Level was "top", is now 1)"},
    {"gears_progressions_data", Gear, "1e10", "20", "GearPresets[0][0].Level was 10000000000.0, is now 20"},
    {"inventory_data", R"({"Gems": ["hat_attack_common"@]})", ", 5", "", "Gems[1] was 5, is now removed"},
    {"stage_progress_data", Stages, R"(, "2": "x")", "", R"(StageProgresses[2] was "x", is now removed)"},
    {"stage_progress_data", Stages, R"(, "3": 4294967296)", "",
     "StageProgresses[3] was 4294967296, is now removed"},
    {"stage_progress_data", R"({"ChestStates": {"1": [{"index": 0, "state": @}]}})", R"("open")", "0",
     R"(ChestStates[1][0].state was "open", is now 0)"},
    {"tower_progress_data", R"({"TowerDamageLevel": 2, "TowerRadiusLevel": @})", R"("far")", "0",
     R"(TowerRadiusLevel was "far", is now 0)"},
    {"tower_progress_data", R"({"TowerDamageLevel": @, "TowerRadiusLevel": 1})", "1e10", "5",
     "TowerDamageLevel was 10000000000.0, is now 5"},
    // An item whose identity cannot be read leaves whole, rather than taking the place of the item that its
    // default names.
    {"cards_progressions_data", CardList, R"({"Level": 7, "SpellId": "x", "State": 8}, )", "",
     R"(Cards[0] was {"Level":7,"SpellId":"x","State":8}, is now removed)"},
    {"cards_progressions_data", CardList, R"({"SpellId": 0.5}, )", "",
     R"(Cards[0] was {"Level":1,"SpellId":0.5,"State":1}, is now removed)"},
    {"player_statistics_data", Casts, R"({"Spell": true, "CastCount": 9}, )", "",
     R"(MatchStatistics[Pve][0].SelectedSpells[0] was {"Spell":true,"CastCount":9}, is now removed)"},
    {"player_resources_data", Blueprints, R"({"GearType": "x", "KitType": 0, "Count": 999}, )", "",
     R"(BluePrints[0] was {"GearType":"x","KitType":0,"Count":999}, is now removed)"},
    {"player_resources_data", Blueprints, R"({"GearType": 0, "KitType": 1e10, "Count": 999}, )", "",
     R"(BluePrints[0] was {"GearType":0,"KitType":10000000000.0,"Count":999}, is now removed)"},
    {"player_resources_data", ChestOf(R"("currencies": [@{"currencyType": 0, "count": 5}])"),
     R"({"currencyType": [0], "count": 500}, )", "",
     R"(Chests[0].currencies[0] was {"currencyType":[0],"count":500}, is now removed)"},
    {"player_resources_data", ChestOf(R"("gems": [@{"gemId": "hat_attack_common", "count": 1}])"),
     R"({"gemId": 5, "count": 1}, )", "", R"(Chests[0].gems[0] was {"count":1,"gemId":5}, is now removed)"},
    {"player_resources_data", ChestOf(R"("universalShards": [@{"count": 5, "rareType": 1}])"),
     R"({"count": 50, "rareType": "x"}, )", "",
     R"(Chests[0].universalShards[0] was {"count":50,"rareType":"x"}, is now removed)"},
    {"player_resources_data", ChestOf(R"("individualShards": [@{"count": 5, "spellId": 0}])"),
     R"({"count": 50, "spellId": 0.5}, )", "",
     R"(Chests[0].individualShards[0] was {"count":50,"spellId":0.5}, is now removed)"},
    {"player_resources_data", ChestOf(R"("randomIndividualShards": [@{"rareType": 0, "count": 5}])"),
     R"({"rareType": {}, "count": 50}, )", "",
     R"(Chests[0].randomIndividualShards[0] was {"spellId":-1,"rareType":{},"count":50}, is now removed)"},
    {"player_resources_data", ChestOf(R"("scrolls": [@{"spellId": 1}])"), R"({"spellId": "x"}, )", "",
     R"(Chests[0].scrolls[0] was {"spellId":"x"}, is now removed)"},
    {"player_resources_data", ChestOf(R"("blueprints": [@{"count": 1, "gear": 0, "kit": 0}])"),
     R"({"count": 50, "gear": 0, "kit": "x"}, )", "",
     R"(Chests[0].blueprints[0] was {"count":50,"gear":0,"kit":"x"}, is now removed)"},
    {"player_resources_data",
     R"({"Currency": {"Soft": 1, "Hard": 5}, )" + Shards +
         R"(, "LeastMatchRewards": {"progress": [@{"progressType": 0, "count": 5}]}})",
     R"({"progressType": true, "count": 50}, )", "",
     R"(LeastMatchRewards.progress[0] was {"progressType":true,"count":50}, is now removed)"},
    {"gears_progressions_data", GearList, R"({"GearType": "x", "Level": 9}, )", "",
     R"(GearPresets[0][0] was {"Level":9,"GearType":"x","GemSlots":{},"MaxGemCount":5,"UnlockedGemSlots":2,)"
     R"("GearKitType":0}, is now removed)"},
    {"stage_progress_data", ChestSlots, R"({"index": "x", "state": 2}, )", "",
     R"(ChestStates[1][0] was {"index":"x","state":2}, is now removed)"},
    // The identity is looked at first: the faults of the item's other members go with it.
    {"cards_progressions_data", CardList, R"({"Level": true, "SpellId": "x"}, )", "",
     R"(Cards[0] was {"Level":true,"SpellId":"x","State":1}, is now removed)"},
    // An item that leaves its identity out, or null, reads as the default, and leaves when another item of
    // its list states that.
    {"cards_progressions_data", CardList, R"({"Level": 7, "State": 8}, )", "",
     R"(Cards[0] was {"Level":7,"SpellId":0,"State":8}, is now removed)", false},
    {"cards_progressions_data", CardList, R"({"SpellId": null, "Level": 7, "State": 8}, )", "",
     R"(Cards[0] was {"Level":7,"SpellId":0,"State":8}, is now removed)", false},
    {"cards_progressions_data", CardList, R"({"Level": true, "State": 8}, )", "",
     R"(Cards[0] was {"Level":true,"SpellId":0,"State":8}, is now removed)"},
    {"player_resources_data", Blueprints, R"({"KitType": 0, "Count": 999}, )", "",
     R"(BluePrints[0] was {"GearType":0,"KitType":0,"Count":999}, is now removed)", false},
    {"player_resources_data", Blueprints, R"({"GearType": 0, "KitType": null, "Count": 999}, )", "",
     R"(BluePrints[0] was {"GearType":0,"KitType":0,"Count":999}, is now removed)", false},
    {"gears_progressions_data", GearList, R"({"Level": 9}, )", "",
     R"(GearPresets[0][0] was {"Level":9,"GearType":0,"GemSlots":{},"MaxGemCount":5,"UnlockedGemSlots":2,)"
     R"("GearKitType":0}, is now removed)",
     false},
    {"stage_progress_data", ChestSlots, R"({"state": 2}, )", "",
     R"(ChestStates[1][0] was {"index":0,"state":2}, is now removed)", false},
    {"advertising_data", R"({"RewardForAdWatch": @})", R"({"currencyType": "x", "count": 3})", "null",
     R"(RewardForAdWatch was {"currencyType":"x","count":3}, is now null)"},
};

// Runs once for each entry of Unreadables.
class UnreadableValue : public StoredRecords, public WithParamInterface<Unreadable> {};

// Plants one record with a single faulty value and compares its whole saved text, not a part of
// it, so a change anywhere else in the record fails the case.
TEST_P(UnreadableValue, CostsOnlyItselfWithAWarningAndTheTextKeptAside) {
    const Unreadable& unreadable = GetParam();
    // Kept in a variable because the backup has to equal this very text, spaces included.
    const std::string stored = Filled(unreadable.text, unreadable.stored);
    Plant(unreadable.record, stored);
    LoadData();
    // One warning even where two rules apply. The gear level 1e10 neither fits an int nor lies
    // within the levels, and the warning goes straight from 10000000000.0 to 20.
    EXPECT_THAT(Warnings(), ElementsAre(unreadable.record + ": " + unreadable.warning));
    // The expected side starts from the same template with the mended value in it. For the gear
    // level above that is the template filled with "20", read and written by the record's codec.
    EXPECT_EQ(Stored(unreadable.record),
              SavedForms.at(unreadable.record)(Filled(unreadable.text, unreadable.mended)));
    // The whole text is kept when a value in it could not be read. Where all values were read and
    // a rule alone removed an item, there must be no copy.
    EXPECT_EQ(Backup(unreadable.record), unreadable.isKeptAside ? stored : "none");
}

INSTANTIATE_TEST_SUITE_P(, UnreadableValue, ValuesIn(Unreadables));

// The counterpart to the cases above: the same template with a plain number gives neither a
// warning nor a copy.
TEST_F(StoredRecords, AValueThatReadsWholeKeepsNoCopyAside) {
    Plant("player_data", Filled(Player, "3"));
    LoadData();
    EXPECT_THAT(Warnings(), IsEmpty());
    EXPECT_EQ(Backup("player_data"), "none");
}

// The parameter is the whole text of the player record.
class NewIdentity : public StoredRecords, public WithParamInterface<std::string> {};

// The new values are random, so their form is checked and not their text: an id of five
// hexadecimal groups, and Player followed by a number from 1000 to 9999.
TEST_P(NewIdentity, AMissingOrUnreadableIdAndNameAreMadeAsAFirstRunMakesThem) {
    Plant("player_data", GetParam());
    LoadData();
    const boot::PlayerModel& player = Data().Player();
    EXPECT_TRUE(std::regex_match(player.Id(), std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")))
        << player.Id();
    EXPECT_TRUE(std::regex_match(player.Nickname(), std::regex(R"(Player[1-9]\d{3})"))) << player.Nickname();
    // The beginnings alone are compared, as the rest of each warning depends on the stored value
    // and on the random new one. The id comes first.
    EXPECT_THAT(Warnings(),
                ElementsAre(StartsWith("player_data: Id was "), StartsWith("player_data: NickName was ")));
    // The id in use has to be the one saved, or the player would become someone else at the next
    // start.
    EXPECT_THAT(Stored("player_data"), HasSubstr(R"("Id":")" + player.Id() + R"(")"));
}

// Both members left out, both of the wrong type, and an empty id with a null name. A nickname that
// is merely empty has a test of its own, since it is kept.
INSTANTIATE_TEST_SUITE_P(, NewIdentity,
                         Values("{}", R"({"Id": 5, "NickName": 7})", R"({"Id": "", "NickName": null})"));

// A held chest is removed by its id once it is opened, so one without an id of its own, or with another's,
// gets a new one. The chests of the last match are those that its rewards screen holds: they may share ids
// with the held ones, not among themselves.
TEST_F(StoredRecords, AHeldChestWithoutAnIdOfItsOwnGetsANewOne) {
    // The held chests come to stand at places 0 to 5 and those of the last match at 6 and 7.
    // Places 0 to 3 have no usable id: empty, left out, null and a number. Places 4 to 7 all say
    // "c".
    Plant("player_resources_data",
          R"({"Currency": {"Soft": 1, "Hard": 5}, )" + Shards +
              R"(, "Chests": [{"id": ""}, {}, {"id": null}, {"id": 5}, {"id": "c"}, {"id": "c"}],)"
              R"( "LeastMatchRewards": {"chests": [{"id": "c"}, {"id": "c"}]}})");
    LoadData();
    std::vector<std::string> ids;
    // The order of the two lists fixes the places used below: the held chests first, then those of
    // the last match.
    for (const auto* chests :
         {&Data().PlayerResources().Chests(), &Data().PlayerResources().LeastMatchRewards()->chests}) {
        for (const boot::ChestRewardData& chest : *chests) {
            ids.push_back(chest.id);
        }
    }
    // Stops the test here if a chest was lost, since the checks below reach into the list by
    // place.
    ASSERT_EQ(ids.size(), 8);
    // The first held chest with the id keeps it, and the one behind it, at place 5, has to change.
    EXPECT_EQ(ids[4], "c");
    // The first chest of the last match keeps "c" too, although a held chest has the same id,
    // because the two lists are checked apart from each other.
    EXPECT_EQ(ids[6], "c");
    for (const size_t mended : {0, 1, 2, 3, 5, 7}) {
        EXPECT_TRUE(std::regex_match(ids[mended], std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")))
            << ids[mended];
        // Counted over both lists, so a new id may not repeat another new one either.
        EXPECT_EQ(std::ranges::count(ids, ids[mended]), 1) << ids[mended];
        // The new id also has to be in the store, so that the chest is still known by it after the
        // next start.
        EXPECT_THAT(Stored("player_resources_data"), HasSubstr(R"("id":")" + ids[mended] + R"(")"));
    }
    // Builds the expected warning from the id that the chest really got. `was` is given as JSON,
    // so a text brings its quotes and the number 5 has none.
    const auto mended = [&](const std::string& chest, const std::string& was, size_t index) {
        return "player_resources_data: " + chest + ".id was " + was + R"(, is now ")" + ids[index] + R"(")";
    };
    // An id that was left out or null is reported as an empty text, as the default had been read
    // in its place, while the number is reported as stored. The order of the warnings is left open
    // here.
    EXPECT_THAT(Warnings(),
                UnorderedElementsAre(mended("Chests[0]", R"("")", 0), mended("Chests[1]", R"("")", 1),
                                     mended("Chests[2]", R"("")", 2), mended("Chests[3]", "5", 3),
                                     mended("Chests[5]", R"("c")", 5),
                                     mended("LeastMatchRewards.chests[1]", R"("c")", 7)));
}

// The player may clear his nickname.
TEST_F(StoredRecords, AnEmptyNicknameIsKept) {
    // Written with spaces and without most members on purpose: a save would write it differently,
    // so the last check also shows that the record was not saved again.
    const std::string stored = R"({"Id": "a", "NickName": ""})";
    Plant("player_data", stored);
    LoadData();
    EXPECT_EQ(Data().Player().Nickname(), "");
    EXPECT_THAT(Warnings(), IsEmpty());
    EXPECT_EQ(Stored("player_data"), stored);
}

// Sets up both faults in preset 0: the hat has the same gem in two sockets, and the boots have a
// hat gem beside their own.
TEST_F(StoredRecords, AGemOfAnotherGearOrASecondCopyInOnePieceGoesBackToTheBag) {
    Plant(
        "gears_progressions_data",
        R"({"GearPresets": {"0": [{"GearType": 0, "GemSlots": {"0": "hat_attack_common", "1": "hat_attack_common"}},)"
        R"( {"GearType": 5, "GemSlots": {"0": "hat_attack_common", "1": "boots_attack_common"}}]}})");
    // One gem of each kind lies in the bag beforehand, so that the returned ones can be told from
    // those that were there.
    Plant("inventory_data", R"({"Gems": ["hat_attack_common", "boots_attack_common"]})");
    LoadData();
    boot::GearModel& gear = Data().GearModel();
    // The first copy stays in its socket, and the second leaves.
    EXPECT_THAT(gear.GetGearData(boot::GearType::Hat, 0).GemSlots.Values(), ElementsAre("hat_attack_common"));
    // The hat gem leaves the boots, and the boots gem behind it stays where it was.
    EXPECT_THAT(gear.GetGearData(boot::GearType::Boots, 0).GemSlots.Values(),
                ElementsAre("boots_attack_common"));
    // The record held one hat gem, and the preset three: the two taken out stay the player's.
    EXPECT_THAT(Data().InventoryModel().GetGems(), ElementsAre("hat_attack_common", "boots_attack_common",
                                                               "hat_attack_common", "hat_attack_common"));
    // Not an exact list, because the preset also lacks four pieces and the record two presets, and
    // putting those back gives warnings that this test is not about. Both sides are asked for: the
    // gem leaving its socket and the same gem arriving in the bag.
    EXPECT_THAT(
        Warnings(),
        IsSupersetOf({
            R"(gears_progressions_data: GearPresets[0][0].GemSlots[1] was "hat_attack_common", is now removed)",
            R"(gears_progressions_data: GearPresets[0][1].GemSlots[0] was "hat_attack_common", is now removed)",
            R"(inventory_data: Gems[2] was missing, is now "hat_attack_common")",
            R"(inventory_data: Gems[3] was missing, is now "hat_attack_common")",
        }));
}

using Tables = support::GameDataTest;

// Guards against repairs that go too far, with values that are unusual or lie right at a limit.
TEST_F(Tables, ValuesThatCanBeTrueAreReadAndLeftAsTheyAre) {
    // Slots 1 and 2 are empty between two used ones, which is no fault. The text leaves out most
    // members, so a save would show.
    const std::string player = R"({"Id": "a", "NickName": "b", "SelectedSpellSlotIndex": {"0": 5, "3": 1},)"
                               R"( "ConsentPermissionStatus": 2})";
    // Each number is the highest allowed: level 20, 64 gems and socket 63, the last one when
    // counting from 0. A little more is mended in the cases above, where 65 gems become 64 and
    // socket 70 is emptied.
    const std::string gear = R"({"GearPresets": {"1": [{"Level": 20, "GearType": 5, "MaxGemCount": 64,)"
                             R"( "GemSlots": {"63": "boots_attack_common"}}]}, "CurrentPresetIndex": 1})";
    Plant("player_data", player);
    Plant("gears_progressions_data", gear);
    LoadData();
    // Equal to the planted text, so the player record was neither changed nor written again.
    EXPECT_EQ(Stored("player_data"), player);
    // The boots as they were, and the pieces and presets that the record lacked put back.
    const std::string Boots =
        "[" + support::NewGearPieces({0, 1, 2, 3, 4}) +
        R"(,{"Level":20,"GearType":5,"GemSlots":{},"MaxGemCount":64,"UnlockedGemSlots":2,)"
        R"("GearKitType":0}])";
    // What was stored keeps its place and what was missing goes behind it: preset 1 comes before 0
    // and 2, and in it the boots come before types 0 to 4. The gem in socket 63 stays in preset 1,
    // while the boots of the other presets have empty sockets.
    EXPECT_EQ(Stored("gears_progressions_data"),
              R"({"GearPresets":{"1":[{"Level":20,"GearType":5,"GemSlots":{"63":"boots_attack_common"},)"
              R"("MaxGemCount":64,"UnlockedGemSlots":2,"GearKitType":0},)" +
                  support::NewGearPieces({0, 1, 2, 3, 4}) + R"(],"0":)" + Boots + R"(,"2":)" + Boots +
                  R"(},"CurrentPresetIndex":1})");
    // Preset 1 exists, so the choice stands. In the cases above an index of 7 goes back to 0.
    EXPECT_EQ(Data().GearModel().GetCurrentGearPresetIndex(), 1);
}

// Spells are kept when the progress record has no list of slots to hold them against, even one in
// slot 6.
TEST_F(Tables, ADeckWithoutSlotsOnRecordKeepsItsSpells) {
    const std::string player =
        R"({"Id": "a", "NickName": "b", "SelectedSpellSlotIndex": {"0": 5, "6": 1}, "IsTutorialComplete": true})";
    Plant("player_data", player);
    // This record has to be planted: without it progress would start as on a first run, which does
    // store a list of slots. Its level has no part in the check.
    Plant("player_progress_data", R"({"Level": 3})");
    LoadData();
    // The player record is unchanged down to its spaces, so both spells are still there and
    // nothing was saved over them.
    EXPECT_EQ(Stored("player_data"), player);
}

}  // namespace
