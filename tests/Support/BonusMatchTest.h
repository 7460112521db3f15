/*
 * Opens the Core scene directly on a stage written for the test and lets the test apply bonuses,
 * spawn enemies and change waves by hand. Settings and catalogue files for the match are added
 * first, then Play starts it, and the other helpers act on the running match. The accessors that
 * go through the match context look it up anew on each call and dereference it unchecked, so they
 * belong after Play.
 */
#pragma once

#include <fmt/ranges.h>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/World.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Battlefield/Waves/WaveLauncher.h"
#include "Game/Bonuses/Roll/BonusProvider.h"
#include "Game/Bonuses/Window/BonusController.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/GameState.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Casting/AutoTower/AutoCaster.h"
#include "Support/GameTest.h"

namespace support {

/// A veteran's real match with Magic Bolt, whose waves stand still until the test moves them on. The bonus
/// settings and the catalogue are the shipped ones unless the test replaces them.
class BonusMatchTest : public GameTest {
protected:
    static constexpr int CastleMaxHealth = 250;

    // Both arguments are spliced in as raw JSON. `viewSettings` must be a complete value, such as
    // {}, while `pushDrops` is the inside of an array, without its brackets, and may be empty.
    void UseSettings(const std::string& viewSettings, const std::string& pushDrops = "") {
        AddFile("configs/bonuses/Settings.json", R"({"type": "bonuses::BonusesSettingsConfig",
            "bonusChance": {"healthBonusSettings": {"percents": 0.5, "usePercents": true, "deficitMultiplier": 4, "surplusMultiplier": 0.25}},
            "balanceSettings": {"tries": {"target": 2, "maxFactor": 3}, "adViews": {"target": 1, "maxFactor": 1.5}},
            "bonusViewSettings": )" + viewSettings + R"(, "pushBonusDropConfig": {"pushBonusDropItems": [)" +
                                                     pushDrops + "]}}");
    }

    /// A catalogue entry whose id is also its title.
    static std::string Entry(const std::string& id, const std::string& fields = "",
                             const std::string& kind = "Element") {
        // The comma is added only when there are fields, which keeps the JSON valid without them.
        // Entry("a", "\"x\": 1") gives type bonuses::ElementBonusConfig, id and title "a", and
        // then "x": 1.
        return fmt::format(R"({{"type": "bonuses::{0}BonusConfig", "id": "{1}", "title": "{1}"{2}{3}}})",
                           kind, id, fields.empty() ? "" : ", ", fields);
    }

    // Puts all entries into a single collection variant. Only the limit for consumables can be
    // chosen; that for spells stays at 4.
    void UseCatalogue(const std::vector<std::string>& entries, int consumableLimit = 4) {
        AddFile("configs/bonuses/Bonuses.json", fmt::format(R"({{"type": "bonuses::BonusesConfig",
            "bonusCollectionVariant": [{{"bonuses": [{}]}}],
            "bonusTypeSettings": [{{"bonusType": "Spell", "maxBonusCountInRole": 4}}, {{"bonusType": "Consumable", "maxBonusCountInRole": {}}}]}})",
                                                            fmt::join(entries, ","), consumableLimit));
    }

    /// Returns once the first wave has started, with the mage at rest.
    void Play(int wavesCount = 3) {
        std::vector<std::string> waves;
        for (int number = 1; number <= wavesCount; ++number) {
            // The only skeleton of each wave is due after 9000 seconds, two and a half hours, so
            // the enemies a test meets are those it spawns.
            waves.push_back(fmt::format(R"({{"waveNumber": {}, "delayEnd": 1, "subWaves": [
                {{"enemyVariant": "Skeleton", "startTimeSeconds": 9000, "endTimeSeconds": 9000}}]}})",
                                        number));
        }
        AddFile("configs/Stage.json",
                fmt::format(R"({{"type": "boot::StageConfig", "stageNumber": 3, "stageId": "test",
            "levelViewTemplateVariant": "GreenHills_3_1", "waves": [{}]}})",
                            fmt::join(waves, ",")));
        // No main screen runs before Core here, so the match data it would start from is set by
        // hand. The stage is loaded inside the callback, after its file has been added above.
        beforeFirstFrame = [] {
            battlefield::MatchDataProvider::Create().SetUpMatchData(
                {.Spells = {{.Level = 1, .SpellId = boot::SpellId::MagicBolt, .BaseDamage = 20}},
                 .StageConfig = engine::LoadAsset<boot::StageConfig>("configs/Stage.json"),
                 .Health = CastleMaxHealth,
                 .LevelLoot = {{boot::CurrencyType::Soft, 0}, {boot::CurrencyType::Hard, 0}}});
        };
        // The save has to be in place before the game opens and reads it.
        PlantSaveFile("veteran");
        Open("Core");
        Until([] { return Context().WaveLauncher()->IsWavesStarted(); }, "the waves");
        Step(2);
        // Left on, the automatic caster could hurt the enemies that a test spawns and spoil its
        // damage counts.
        Caster().Disable();
    }

    void NextWave() {
        // The current wave would otherwise last until its far-off skeleton, so it is stopped
        // before the next is launched. Play has already started the first wave, so its default of
        // three leaves two for this method.
        Context().WaveLauncher()->Stop();
        Context().WaveLauncher()->Debug_LaunchNextWave();
        Step(3);
    }

    /// As a pick does.
    void Apply(const bonuses::BonusPtr& bonus) {
        // The provider runs the bonus's routine, and the frames stepped while waiting carry it to
        // its end. Only then is the bonus recorded as applied, so a test never sees it listed with
        // its effect half done.
        const engine::RoutineHandle routine = Provider().Start(bonus->Apply());
        Until([&] { return !routine.IsRunning(); }, "the bonus");
        Provider().AddAppliedBonus(bonus);
    }
    void Apply(const std::string& bonusId) { Apply(Provider().CreateBonus(bonusId)); }

    static engine::Ref<battlefield::Enemy> Spawn(battlefield::EnemyVariant variant,
                                                 engine::Vec3 position = {0, 0, 8}) {
        const engine::Ref<battlefield::Enemy> enemy = Context().EnemyHolder()->Spawn(variant, position, "");
        // Sent to the spot where it already stands, the enemy holds its place and does not march
        // on the castle.
        enemy->GoToPosition(position);
        return enemy;
    }
    static void Kill(engine::Ref<battlefield::Enemy> enemy) {
        // Deals exactly the health that is left: an enemy down to 35 takes 35.
        enemy->Health()->ApplyCumulativeDamage(enemy->Health()->CurrentHealth());
    }

    static bool IsPaused() { return engine::Time::Scale() == 0; }
    static boot::CoreGameContext& Context() { return *boot::CoreGameContext::Instance(); }
    static boot::GameDataService& Data() { return boot::GameDataService::Instance(); }
    static bonuses::BonusProvider& Provider() { return *Context().BonusProvider(); }
    // Searches the scene on every call and needs the controller to be there, as the result is
    // dereferenced unchecked.
    static bonuses::BonusController& Window() { return *engine::FindInScene<bonuses::BonusController>(); }
    static casting::AutoCaster& Caster() { return *Context().AutoCaster(); }
    static battlefield::Health& Castle() { return *Context().LevelViewLinks()->CastleHealth(); }
    // Reads the same path that UseSettings writes, so it gives the test's settings where there are
    // some and the shipped ones otherwise.
    static engine::Ref<bonuses::BonusesSettingsConfig> Settings() {
        return engine::LoadAsset<bonuses::BonusesSettingsConfig>("configs/bonuses/Settings.json");
    }
};

}  // namespace support
