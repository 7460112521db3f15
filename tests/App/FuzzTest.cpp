// Damaged input may be refused and logged, but it never crashes the game or keeps it from starting.
#include <fstream>

#include "Drive/Player.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/HitTest.h"
#include "Engine/Ui/Text.h"
#include "Game/DevelopmentTools/Sheets/Bonuses/BonusParser.h"
#include "Game/DevelopmentTools/Sheets/EnemyParser.h"
#include "Game/DevelopmentTools/Sheets/JsonConfigLoader.h"
#include "Game/DevelopmentTools/Sheets/SpellParser.h"
#include "Game/DevelopmentTools/Sheets/StageParser.h"
#include "Game/DevelopmentTools/Sheets/TowerMetaProgressionParser.h"
#include "Game/DevelopmentTools/Sheets/WaveParser.h"
#include "Support/EngineTest.h"
#include "Support/GameTest.h"
#include "Support/Mutator.h"

using engine::Json;
using support::Mutator;

namespace {

// Runs the whole game on damaged data. The helpers tell a game that is merely busy or covered by a
// window from one that no longer starts.
class FuzzedGame : public support::GameTest {
protected:
    FuzzedGame() { Allow(""); }

    /// Waits for the first scene after the loader to take touches.
    void UntilPlayable() {
        // The loader must be seen first. Before it is active, another scene could already meet the
        // condition below.
        UntilScene("Loader");
        Until([] { return engine::Scenes::ActiveName() != "Loader" && !ui::ReachableControls().empty(); },
              "a control to tap", 20);
    }

    // Swallows the driver's Failure alone, so an exception of another type still ends the test.
    // The pause follows a tap that worked.
    void TapIfReachable(const std::string& path) {
        try {
            TapObject(path);
            Wait(0.4);
        } catch (const drive::Failure&) {
            // Locked, or under a window.
        }
    }
};

TEST_F(FuzzedGame, DamagedRecordsLeaveAGameThatStarts) {
    PlantSaveFile("hero");
    Open("Meta");
    Wait(2);
    Json::Members save;
    for (std::string key :
         {"player_data", "player_progress_data", "player_resources_data", "player_statistics_data",
          "cards_progressions_data", "player_tasks_data", "advertising_data", "gears_progressions_data",
          "inventory_data", "stage_progress_data"}) {
        // Takes the records from a running game, so the damage starts from data in the form that
        // the game itself writes.
        save.push_back({key + "_1.1", Json::Parse(Record(key + "_1.1"))});
    }
    for (int round = 0; round < Mutator::Rounds(4); ++round) {
        // The mutator is made from the round number alone, so the round in the trace tells which
        // one to build again.
        Mutator mutator(round);
        Json damaged;
        for (const auto& [key, record] : save) {
            const bool keepsConsent = key == "player_data_1.1";
            damaged.Set(key, mutator.Values(record, keepsConsent ? 40 : 12).Dump());
        }
        // Picks one record for damage to its raw text, which may no longer parse as JSON. With ten
        // records the index is 1 + round % 9: round 0 takes 1, round 8 takes 9 and round 9 takes 1
        // again. Index 0, player_data, is never picked.
        const auto& [key, record] = save[1 + round % (save.size() - 1)];
        damaged.Set(key, mutator.Bytes(record.Dump()));
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << damaged.Dump());

        // Quits before planting, since a running game keeps its values in memory and could save
        // them over the planted ones.
        Quit();
        PlantSave(damaged.Dump());
        Launch();
        ASSERT_NO_THROW(UntilPlayable());
        // Accept and OK come first, as a window they close may cover the tabs. Play comes last
        // because it leaves this screen.
        for (const char* control :
             {"Accept", "OK", "ShopTab", "HeroTab", "SpellBookTab", "ProgressTab", "BattleTab", "Play"}) {
            TapIfReachable(control);
        }
        Wait(3);
    }
}

TEST_F(FuzzedGame, DamagedRemoteSettingsLeaveAMatchThatRuns) {
    // Mixes numbers, booleans and text, with a decimal comma in "0,8" and a quoted "false", so
    // that the reading of each form meets damage.
    const Json settings =
        Json::Parse(R"({"StagesVariant": 0, "SpellsVariant": 0, "BonusesVariant": 0, "EnemiesVariant": 0,
        "MobsSpeed": 1.5, "MobsSize": "0,8", "UseKamikazeWeapon": true, "EnableInterstitial": "false"})");
    // Planted once, so later rounds go on with the save that the earlier ones left.
    PlantSaveFile("veteran");
    for (int round = 0; round < Mutator::Rounds(4); ++round) {
        Mutator mutator(round);
        // Even rounds change values and leave valid JSON; odd rounds change the bytes, so the text
        // may not parse at all.
        const std::string text =
            round % 2 == 0 ? mutator.Values(settings, 2).Dump() : mutator.Bytes(settings.Dump());
        SCOPED_TRACE(text);
        Launch();
        // The temporary stream closes at the end of this statement, so the whole text is in the
        // file before the player moves the game on.
        std::ofstream(options.dataFolder / "remote_config.json") << text;
        drive::Player(*this).PlayUntil([] { return engine::Scenes::ActiveName() == "Core"; }, "a match", 120);
        Wait(8);
        Quit();
    }
}

using FuzzedText = support::EngineTest;

TEST_F(FuzzedText, AnyMarkupIsLaidOutAtFinitePlaces) {
    const auto text = Spawn<ui::Text>(R"({"rect": {"size": [300, 200]}, "ui::Text": {"wrap": true}})");
    for (int round = 0; round < Mutator::Rounds(2000); ++round) {
        // The sample has nested tags, tags with attributes and letters of two bytes in UTF-8, so
        // damage can also cut a letter in half.
        text->SetText(Mutator(round).Bytes(
            R"(<color=#8FE85A>Größe</color> <b><u>12</u></b><br><link="a">go on</link> <sprite="currencies" index=1 color=#FFF>)"));
        text->Layout();
        // One test covers both sizes: a sum with an infinity or a NaN in it is never finite.
        ASSERT_TRUE(std::isfinite(text->PreferredWidth() + text->PreferredHeight(100))) << text->GetText();
    }
    TakeErrors("");
}

TEST_F(FuzzedText, ASheetIsReadOrRefusedWithAnErrorOfOurOwn) {
    using namespace devtools;
    // These 16 names must keep the order of the bonus row below, where the 20 stands in the
    // castle_hp column.
    HeaderIndexProvider header;
    header.Initialize(
        "version\tbonus_type\tbonus_id\tbonus_title\tbonus_description\tstrong_bonus\tone_time\tis_"
        "permanent\tbonus_chance\t"
        "min_level\tcondition_1\tcondition_2\tcondition_3\tban_condition\tcastle_hp\tcastle_apply_to_max");
    const SpellParser::RarityConfigs rarities{engine::CreateAsset<casting::RarityConfig>()};
    // Pairs each parser with a row that it accepts. The two lambdas supply the extra argument that
    // their parsers need, so all can be called alike.
    const std::pair<std::function<void(std::string_view)>, const char*> sheets[] = {
        {WaveParser::ParseCsvToData, "0\t1\t2\t3\tOrc\t4\t2\t0.5\t1,5\t3\tFlat\tBoss\t900\n"},
        {StageParser::ParseCsvToData, "0\t3\tDunes\ts3\t10\t40\t1.5\t1.1\t2\t\tDesert_2\t8\ttrue\t0.2\n"},
        {TowerMetaProgressionParser::ParseCsvToData, "1\t10.5\t2\t3\t4\t5\t6\n"},
        {EnemyParser::ParseCsvToData, "\t3\tBat\t2\t30\t1,5\t\t150\t\t50\t\t\tBat\tFast\n"},
        {JsonConfigLoader::ParseCSVToJson, "a,b,c\nd,e\n"},
        {[&](std::string_view sheet) { SpellParser::ParseCsvToData(sheet, rarities); },
         "0\t4\t2\tN\t\tS\tL\tcommon\t8\t9\t\t\t1\t13\t14\t15\t16\t17\t18\t19\t20\t21\t22\t23\t24\t25\n"},
        {[&](std::string_view sheet) { BonusParser::ParseCsvToData(sheet, header); },
         "1\tHealth\tid\tT\tD\ttrue\t\t\t2\t\ta or b\t\t\tc\t20\tfalse\n"}};
    for (const auto& [parse, sheet] : sheets) {
        // The undamaged row must pass first. Otherwise a parser that refused everything would also
        // get through the rounds below.
        EXPECT_NO_THROW(parse(sheet));
        for (int round = 0; round < Mutator::Rounds(500); ++round) {
            try {
                // Only the engine's own errors count as a refusal. A standard exception, say from
                // a failed number conversion, escapes and fails the test.
                parse(Mutator(round).Bytes(sheet));
            } catch (const engine::Error&) {
                // Refused.
            }
        }
    }
    TakeErrors("");
}

}  // namespace
