/*
 * Checks the path from a design sheet to game configs: a link becomes an export address, the text
 * is downloaded, and a parser for each kind of sheet turns its lines into rows or bonus configs.
 * Sheets are written inline, with numbers chosen so that a wrong column shows up in the result.
 * Plain sheets are read by fixed column index, while the bonus sheet finds its columns by key
 * through a HeaderIndexProvider that must be initialized first. Some rows are skipped on purpose,
 * but a malformed cell usually throws and ends the whole parse, so both outcomes are tested side
 * by side.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Strings.h"
#include "Game/Casting/AutoTower/Configs/SpellProgressions.h"
#include "Game/DevelopmentTools/Sheets/Bonuses/BonusParser.h"
#include "Game/DevelopmentTools/Sheets/Bonuses/ModuleParser.h"
#include "Game/DevelopmentTools/Sheets/Bonuses/SpellParamsParser.h"
#include "Game/DevelopmentTools/Sheets/DesignSheetCSVLoader.h"
#include "Game/DevelopmentTools/Sheets/EnemyParser.h"
#include "Game/DevelopmentTools/Sheets/JsonConfigLoader.h"
#include "Game/DevelopmentTools/Sheets/SpellParser.h"
#include "Game/DevelopmentTools/Sheets/StageParser.h"
#include "Game/DevelopmentTools/Sheets/StageTargetProgress.h"
#include "Game/DevelopmentTools/Sheets/TowerMetaProgressionParser.h"
#include "Game/DevelopmentTools/Sheets/WaveParser.h"
#include "Platform/Http/CurlHttp.h"
#include "Support/EngineTest.h"
#include "Support/LoopbackServer.h"

using namespace devtools;
using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

/// Sheets are written here with "|" for the tab.
std::string Tabs(std::string_view text) {
    return Replace(text, "|", "\t");
}

class Sheets : public support::EngineTest {
protected:
    // The list is const, but the asset it points to is not, so its rarity can still be set here,
    // after the members have been built.
    Sheets() { rarities.front()->rareType = boot::RareType::Rare; }

    /// A line whose columns from 13 on hold their own numbers.
    std::vector<SpellRow> ParseSpell(int id, const std::string& rarity = "RARE") const {
        // Column 0 is the spell number, 2 the level, 7 the rarity, 8 the shards and 9 the gold.
        // The default "RARE" finds the config set to Rare, so case is ignored.
        return SpellParser::ParseCsvToData(
            Tabs(fmt::format("{}|4|2|Name||Short|Long|{}|8|9|||1|13|14|15|16|17|18|19|20|21|22|23|24|25", id,
                             rarity)),
            rarities);
    }

    const SpellParser::RarityConfigs rarities{CreateAsset<casting::RarityConfig>()};
};

TEST_F(Sheets, WavesPassOverHeadersAndEmptyRows) {
    // The lines end in turn with \r\n, \n, \r and \n, and each ending must split. The second line
    // has a count of 0 and the third an end time of 0, so only the Orc line becomes a wave.
    const auto waves =
        WaveParser::ParseCsvToData(Tabs("v|sub|wave|stage|enemy|count\r\n"
                                        "0|1|2|3|Bat|0\n"
                                        "0|1|2|3|Bat|2|0|0|0\r"
                                        "0|1|2|3|Orc|4|2 s|0.5|1,5|3|Flat|boss|lots\n"));
    EXPECT_EQ(TakeErrors("Failed to parse wave row..."), 1);
    ASSERT_EQ(waves.size(), 1u);
    const WaveRow& wave = waves[0];
    EXPECT_EQ(
        std::tie(wave.subWaveNumber, wave.waveNumber, wave.stageNumber, wave.targetCount, wave.bossHealth),
        std::tuple(1, 2, 3, 4, 0));
    // The cells are "2 s", "0.5", "1,5" and "3": units are dropped and a comma counts as a decimal
    // point. The boss health "lots" became 0 above instead of failing the line.
    EXPECT_EQ(
        std::tie(wave.waveDelayStartTime, wave.subWaveStartTime, wave.subWaveEndTime, wave.waveDelayEndTime),
        std::tuple(2, 0.5, 1.5, 3));
    EXPECT_EQ(wave.waveType, battlefield::WaveType::Boss);
}

TEST_F(Sheets, TheFixedSheetsFillTheirRows) {
    const StageRow stage =
        StageParser::ParseCsvToData(Tabs("0|3|Dunes|s3|10|40|1.5|1.1|2||desert_2|8|TRUE|0.2")).at(0);
    EXPECT_EQ(std::tie(stage.title, stage.stageId, stage.bestEnd, stage.attackFactor, stage.isTutorial),
              std::tuple("Dunes", "s3", 40, 2, true));
    EXPECT_EQ(EnumName(stage.levelViewPrefabVariant) + EnumName(stage.stageMiniatureVariant),
              "Desert_2Ground_1_4");

    std::string levels;
    // Each level equals the number of its column, so the joined text below shows which column fed
    // which spell. The order differs from the sheet: IceBlock comes fourth but reads column 9.
    const StageTargetProgress target =
        StageTargetProgressParser::ParseCsvToData(Tabs("7|1|2|3|4|5|6|7|8|9")).at(0);
    for (const SpellLevel& spell : target.spellLevels) {
        levels += EnumName(spell.spellId) + std::to_string(spell.level);
    }
    EXPECT_EQ(levels, "MagicBolt1IceBolt3Fireball2IceBlock9Katana5Wind6Thunderbolt4Beam7SpikyLog8");

    const auto tower = TowerMetaProgressionParser::ParseCsvToData(Tabs("1|10.5|2|3|4|5|6\n2|11.5|2|3|4|5|6"));
    // Halves go to the even neighbour: 10.5 becomes 10 and 11.5 becomes 12.
    EXPECT_EQ(
        std::tie(tower.at(0).Damage, tower.at(1).Damage, tower[1].AttackSpeed, tower[1].RadiusPriceSoft),
        std::tuple(10, 12, 3, 6));

    // A line is split at its last comma, so "a,b,c" gives the key "a,b". A line without a comma is
    // left out.
    EXPECT_EQ(JsonConfigLoader::ParseCSVToJson("a,b,c\nnote\nd,e"), R"({"a,b":"c","d":"e"})");
}

TEST_F(Sheets, EnemiesSkipWhatTheyCannotNameAndShareTheFirstVersion) {
    // The header and the blank line name no known enemy; each is logged and skipped. "Rat
    // Assassin" matches although the enumerator has no space.
    const auto enemies = EnemyParser::ParseCsvToData(
        Tabs("|version|mob\n\n|3|Rat Assassin|2|30|1,5||150|x|50|||Rat|\n|9|bat|1|5|2||||||||"));
    EXPECT_EQ(TakeErrors("[EnemyParser]"), 2);
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(enemies[0].enemyVariant, battlefield::EnemyVariant::RatAssassin);
    // The second enemy says version 9 but receives 3, the version of the first enemy that was
    // read.
    EXPECT_EQ(std::tie(enemies[0].damage, enemies[0].health, enemies[0].speed, enemies[1].version),
              std::tuple(2, 30, 1.5, 3));
    // After the speed only 150 and 50 are numbers; the "x" and the blank cells add no weakness.
    ASSERT_EQ(enemies[0].weakness.size(), 2u);
    EXPECT_EQ(enemies[0].weakness[1].type, battlefield::DamageType::Air);
}

TEST_F(Sheets, EachSpellReadsItsOwnColumns) {
    // For each spell by its number, the columns of the damage and of its multiplier.
    const std::pair<float, float> columns[] = {{16, 21}, {16, 24}, {19, 24}, {20, 25}, {15, 19},
                                               {16, 21}, {16, 21}, {16, 19}, {18, 23}};
    for (int id = 0; id < 9; ++id) {
        // Since cells 13 to 25 hold their own numbers, a wrong value here names the column that
        // was read by mistake. Level, shards, gold, cooldown and range sit in the same columns for
        // all nine spells.
        const casting::SpellProgression& level = *ParseSpell(id).at(0).progression;
        EXPECT_EQ(std::pair(level.damage, level.baseDamageMultiplier), columns[id]) << id;
        EXPECT_EQ(
            std::tie(level.level, level.shardsRequired, level.goldCost, level.cooldownTime, level.range),
            std::tuple(2, 8, 9, 13, 14));
    }
    // Columns 17 and 18 hold percents, which are stored as fractions: 17 becomes 0.17. The cast
    // also shows that spell number 0 builds a Thunderbolt progression.
    EXPECT_EQ(
        ParseSpell(0)[0].progression.Cast<casting::ThunderboltProgression>()->randomDamageModificatorFromTo,
        Vec2(0.17f, 0.18f));
}

TEST_F(Sheets, ABadLineFailsTheWholeParseWithItsReason) {
    // The parse calls are wrapped in functions so that they throw inside the matcher. A missing
    // cell is reported by its index: "0|3|Dunes" has cells 0 to 2, so index 3 fails. The short
    // wave line reports 8 and not 7, because the end time is read first. Stage and tower sheets do
    // not pass over a header or a blank line as the wave sheet does, and a blank after "rare" is
    // enough to lose the rarity.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { StageParser::ParseCsvToData(Tabs("0|3|Dunes")); }, "Index 3 is outside"},
        {[] { WaveParser::ParseCsvToData(Tabs("0|1|2|3|Bat|2|0")); }, "Index 8 is outside"},
        {[] { WaveParser::ParseCsvToData(Tabs("0|1|x|3|Bat|2|0|0|1|0|Flat|Boss|")); }, "cellValue 2: x"},
        {[] { WaveParser::ParseCsvToData(Tabs("0|1|2|3|Bat|2|0|0|1|0|Flat|Huge|")); },
         "Unknown enum string: Huge"},
        {[] { StageTargetProgressParser::ParseCsvToData(Tabs("7|1|2|3|4|5|6|7|8")); }, "Index 9 is outside"},
        {[] { StageTargetProgressParser::ParseCsvToData(Tabs("7|1.5|2|3|4|5|6|7|8|9")); },
         "cellValue 1: 1.5"},
        {[] { EnemyParser::ParseCsvToData(Tabs("|1|Bat|1|5|2|||||||")); }, "Index 13 is outside"},
        {[] { EnemyParser::ParseCsvToData(Tabs("|1|Bat|1|many|2||||||||")); }, "cellValue 4: many"},
        {[this] { SpellParser::ParseCsvToData(Tabs("0|4|2|Name||Short|Long|rare|8|9|||1|13|14"), rarities); },
         "Index 15 is outside"},
        {[] { StageParser::ParseCsvToData("version"); }, "cellValue 0: version"},
        {[] { StageParser::ParseCsvToData(Tabs("0|3|T|s|1|4|1|1|2||Moon|8||0")); },
         "Unknown enum string: Moon"},
        {[] { TowerMetaProgressionParser::ParseCsvToData(Tabs("1|1.234,5|2|3|4|5|6")); }, "cellValue"},
        {[] { TowerMetaProgressionParser::ParseCsvToData(Tabs("1|1|2|3|4|5|6\n\n")); }, "cellValue 0"},
        {[this] { ParseSpell(9); }, "spellId"},
        {[this] { ParseSpell(0, "rare "); }, "rarity"},
        {[this] { ParseSpell(0, "epic"); }, "No rarity config"},
        {[] { JsonConfigLoader::ParseCSVToJson("a,1\na,2"); }, "already been added"},
        {[] { HeaderIndexProvider().Initialize("\nbonus_type"); }, "no header"}};
    for (const auto& [parse, reason] : cases) {
        EXPECT_THAT(parse, ThrowsMessage<Error>(HasSubstr(reason)));
    }
}

// Builds bonus sheets by key instead of by position, so a test names only the cells it cares
// about.
class BonusSheet : public support::EngineTest {
protected:
    /// Each line names its cells, "key=value|key=value"; the other cells of the header are empty.
    Ref<bonuses::BonusCollectionVariantConfig> Parse(const std::vector<std::string>& lines) {
        const std::vector<std::string> keys = Split(columns, ' ');
        HeaderIndexProvider header;
        // The header is upper-cased, and all keys but the last get a trailing blank, so every
        // lookup below also checks that case and blanks are ignored.
        header.Initialize(ToUpper(Join(keys, " \t")));
        std::string sheet;
        for (const std::string& line : lines) {
            std::vector<std::string> cells(keys.size());
            // The default id, title, description and chance come first, so a cell of the same key
            // in the line overwrites them.
            for (const std::string& cell : Split(
                     "bonus_id=id|bonus_title=Title|bonus_description=Text|bonus_chance=2,5|" + line, '|')) {
                // A value must not contain "=" itself, since only the part up to a second one
                // would be kept.
                cells[header.GetColumnIndex(Split(cell, '=')[0])] = Split(cell, '=')[1];
            }
            sheet += Join(cells, "\t") + "\n";
        }
        return BonusParser::ParseCsvToData(sheet, header);
    }

    // Each piece but the last must end in a space, or two keys would run together. The member is
    // not const because a test removes its last column, so wind_blow_module has to stay at the
    // end.
    std::string columns =
        "version bonus_type bonus_id bonus_title bonus_description strong_bonus one_time is_permanent "
        "bonus_chance min_level "
        "condition_1 condition_2 condition_3 ban_condition castle_hp castle_apply_to_max spell_id "
        "unlock_evolution_level "
        "lock_evolution_level basic_cooldown target_search_range barrage_delay barrage_shots "
        "multicast_targets multicast_delay "
        "prefab_size_percents alternative_look_id basic_damage basic_radius projectile_speed pierce_count "
        "lifetime "
        "stun_module stun_chance stun_duration stun_inner burn_module burn_chance burn_interval_sec "
        "burn_duration_sec burn_dot "
        "burn_long_chance burn_long_sec burn_inner chill_module chill_chance chill_dmg chill_duration "
        "chill_dot_interval "
        "chill_slow_percents chill_inner crit_module crit_chance crit_factor crit_inner explosion_module "
        "expl_aoe_radius expl_dmg "
        "expl_inner submissle_module missle_count missle_dmg missle_fly_speed missle_pierce "
        "missle_generation missle_dmg_radius "
        "missile_prefab_size_percents missle_pattern missle_inner displace_module displace_sec "
        "displace_speed displace_inner "
        "relative_damage_module relative_damage_chance relative_damage_percents "
        "relative_damage_boss_percents "
        "relative_damage_from_max_health relative_damage_can_kill relative_damage_inner instant_kill_module "
        "instant_kill_chance "
        "instant_kill_inner wind_blow_module";
};

TEST_F(BonusSheet, BecomesAVariantOfTheCatalogue) {
    // Five lines give three bonuses. The first has no bonus type, and the second asks for the Wind
    // module, which is logged as not implemented and costs that line its bonus.
    const auto variant = Parse(
        {"version=x", "bonus_type=SpellModule|spell_id=3|wind_blow_module=true",
         "version=4|bonus_type=health|castle_hp=20|condition_2=a or b_2|condition_3=c, d|ban_condition=e",
         "bonus_type=UnlockSpell|spell_id=7",
         "bonus_type=SpellModule|spell_id=8|projectile_speed=30|basic_damage=15|barrage_shots=1|stun_module="
         "true|"
         "burn_module=true|burn_chance=1|burn_interval_sec=1|burn_duration_sec=1|burn_dot=1|burn_long_chance="
         "1|"
         "burn_long_sec=1|chill_module=true|crit_module=true|explosion_module=true|submissle_module=true|"
         "displace_module=true|displace_sec=1.5|displace_inner=explosion,,Stun|relative_damage_module=true|"
         "relative_damage_from_max_health=max|instant_kill_module=true"});
    EXPECT_EQ(TakeErrors("Module is not implemented: Wind, Bonus: Title"), 1);
    // The version "x" is passed over, and the 4 of the health line is used for the whole variant.
    EXPECT_EQ(variant->version, 4);
    ASSERT_EQ(variant->bonuses.size(), 3u);

    const auto& health = *variant->bonuses[0].Cast<bonuses::HealthBonusConfig>();
    EXPECT_EQ(std::tie(health.healthPercents, health.usePercents, health.bonusChance),
              std::tuple(20, true, 2.5));
    // An empty condition_1 adds no entry, so condition_2 is found at index 0. In "c, d" no "or"
    // joins the ids, and only the last one is kept.
    EXPECT_THAT(health.requiredBonuses.at(0).bonusId, ElementsAre("a", "b_2"));
    EXPECT_THAT(health.requiredBonuses.at(1).bonusId, ElementsAre("d"));
    EXPECT_THAT(health.lockConditions.at(0).bonusId, ElementsAre("e"));
    EXPECT_EQ(variant->bonuses[1].Cast<bonuses::UnlockSpellBonusConfig>()->spellId, boot::SpellId::Beam);

    const auto& log = *variant->bonuses[2].Cast<bonuses::SpellBonusConfig>();
    const auto& changes = log.spellParamsChanges.Cast<bonuses::SpikyLogParamsChangeConfig>()->spellChanges;
    // An empty lock_evolution_level means no upper limit, which is stored as INT_MAX.
    EXPECT_EQ(std::tie(changes.damagePercents, changes.speedPercents, log.spellTowerChanges.addShootsCount,
                       log.lockSpellLevel),
              std::tuple(15, 30, 1, INT_MAX));
    // One module for each of the nine module flags set in the line, with displacement at index 6
    // and relative damage at 7.
    ASSERT_EQ(log.modules.size(), 9u);
    const auto& push = log.modules[6].Cast<casting::DisplacementModuleConfig>()->data;
    EXPECT_EQ(push.seconds, 0);
    // The list "explosion,,Stun" ignores case and skips the empty entry between its commas.
    EXPECT_THAT(push.ParentModules, ElementsAre(casting::ModuleType::Explosion, casting::ModuleType::Stun));
    const auto& relative = log.modules[7].Cast<casting::RelativeDamageModuleConfig>()->data;
    // In this column "max" means True, while the empty can-kill cell leaves the setting as
    // NoChanges.
    EXPECT_EQ(std::pair(relative.relativeFromMaxHealth, relative.canKill),
              std::pair(casting::ModuleBoolParam::True, casting::ModuleBoolParam::NoChanges));
}

TEST_F(BonusSheet, AConditionTakesWholeIdsJoinedByOr) {
    // "armor" and "mirror" end in "or" themselves, so only a separate word may join two ids. Where
    // the chain is broken, as in "armor fire_2", the last id alone remains; "ore" is an id and not
    // a joining word.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"armor or fire_2", {"armor", "fire_2"}},
        {"armor fire_2", {"fire_2"}},
        {"fire_1 or  mirror ", {"fire_1", "mirror"}},
        {"fire_1 ore", {"ore"}},
        {"fire_1\vor mirror", {"mirror"}},      // only a plain space counts as a blank,
        {"fire_1 or\u00a0mirror", {"mirror"}},  // also beside the "or"
    };
    for (const auto& [cell, ids] : cases) {
        EXPECT_THAT(BonusParser::ParseUnlockCondition(cell).bonusId, testing::ElementsAreArray(ids)) << cell;
    }
}

TEST_F(BonusSheet, NeedsABonusAndEveryColumnItReads) {
    // This line yields neither a bonus nor a version, and the error names the version.
    EXPECT_THAT([&] { Parse({"bonus_type=NotImplemented"}); },
                ThrowsMessage<ArgumentNullError>(HasSubstr("version")));
    // Removes the last key, wind_blow_module. The line below does not set it, but the parser asks
    // for every module column of a spell bonus, so the lookup fails.
    columns.erase(columns.rfind(' '));
    EXPECT_THAT([&] { Parse({"bonus_type=SpellModule|spell_id=0"}); },
                ThrowsMessage<Error>(HasSubstr("Unknown columnKey wind_blow_module")));
}

TEST_F(BonusSheet, ABadLineFailsTheWholeParseWithItsReason) {
    // Each line breaks one rule. In the last, "Fire" is accepted and the error names "Mud", so
    // every entry of the list is checked.
    const std::pair<const char*, const char*> cases[] = {
        {"bonus_type=Mana", "Unknown enum string: Mana"},
        {"version=1|bonus_type=Health|castle_hp=lots", ": lots"},
        {"version=1|bonus_type=Health|castle_hp=5|one_time=yes", "cellValue: yes"},
        {"version=1|bonus_type=SpellModule|spell_id=9", "spellId"},
        {"version=1|bonus_type=SpellModule|spell_id=0|stun_module=true|stun_inner=Fire,Mud",
         "Unknown enum string: Mud"}};
    for (const auto& [line, reason] : cases) {
        EXPECT_THAT([&] { Parse({line}); }, ThrowsMessage<Error>(HasSubstr(reason))) << line;
    }

    HeaderIndexProvider header;
    // The header promises two columns, but the row "1" has only cell 0, so reading bonus_type at
    // index 1 fails.
    header.Initialize(Tabs("version|bonus_type"));
    EXPECT_THAT([&] { BonusParser::ParseCsvToData("1", header); },
                ThrowsMessage<Error>(HasSubstr("Index 1 is outside")));
}

// Answers with the requested address as the body, so the text returned by the loader is the
// address it built.
struct RecordingHttp : IHttp {
    HttpResponse Get(const HttpRequest& request) override { return {200, request.url}; }
};

TEST_F(Sheets, ALinkGivesTheExportAddressOnTheConfiguredHostOnly) {
    Provide<IHttp>(std::make_shared<RecordingHttp>());
    const DesignSheetCSVLoader loader("https://host");
    // Only the path of a link is used, never its host. The gid and range come from the part after
    // "#": in the second link gid=0 wins over the gid=5 of the query, and in the third the unknown
    // x=1 is dropped.
    const std::pair<const char*, const char*> links[] = {
        {"https://other/spreadsheets/d/abc/", ""},
        {"/spreadsheets/d/abc/edit?gid=5#gid=0", "&gid=0"},
        {"/spreadsheets/d/abc/edit#gid=7&range=A1:C9&x=1", "&gid=7&range=A1:C9"}};
    for (const auto& [link, query] : links) {
        EXPECT_EQ(loader.LoadCsvFromDesignSheet(link, "tsv"),
                  std::string("https://host/spreadsheets/d/abc/export?format=tsv") + query);
    }
    // The id must be non-empty and followed by a slash. Dots alone, "?", "#", "%" and a backslash
    // are refused, since they could change the address built from the id.
    for (const char* link :
         {"", "/spreadsheets/d//edit", "/spreadsheets/d/abc", "/spreadsheets/d/../x", "/spreadsheets/d/a?b/x",
          "/spreadsheets/d/a#b/x", "/spreadsheets/d/a%2Fb/x", R"(/spreadsheets/d/a\b/x)"}) {
        EXPECT_THAT([&] { loader.LoadCsvFromDesignSheet(link, "tsv"); },
                    ThrowsMessage<Error>(HasSubstr("Invalid design sheet URL: ")));
    }
    EXPECT_THROW(DesignSheetCSVLoader(""), ArgumentNullError);
}

TEST_F(Sheets, OneIsDownloadedAndADeadServerIsAnError) {
    Provide<IHttp>(std::make_shared<platform::CurlHttp>());
    // The server has a single answer, enough for the first load. The address is taken from it
    // before it goes away.
    auto server = std::make_unique<support::LoopbackServer>(
        std::vector{support::Answer("200 OK", Tabs("1|4|2|3|4|5|6"))});
    const DesignSheetCSVLoader loader(server->Host());
    const auto load = [&] {
        return loader.LoadCsvFromDesignSheet("/spreadsheets/d/abc/edit", SheetRow::ExportFormat);
    };
    EXPECT_EQ(TowerMetaProgressionParser::ParseCsvToData(load()).at(0).Damage, 4);
    server.reset();
    // The first letter is left out so that both "Connect" and "connect" match.
    EXPECT_THAT(load, ThrowsMessage<IoError>(HasSubstr("onnect")));
}

}  // namespace
