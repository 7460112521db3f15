#include <benchmark/benchmark.h>

#include "Drive/Driver.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Scene/World.h"
#include "FrameTimes.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Casting/AutoTower/AutoCaster.h"
#include "Game/Casting/AutoTower/Modules/ModuleConfig.h"
#include "Game/Casting/AutoTower/Modules/ModuleFactory.h"
#include "Game/Casting/AutoTower/Modules/ModuleProcessor.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerBase.h"
#include "Game/DevelopmentTools/Scenes/SpellRange.h"

namespace {

constexpr int WarmUpFrames = 600;
constexpr int Frames = 1200;
// The other work of a shared machine moves a whole run's frames, by as much as the budget, within minutes.
// Runs of each size, taken in turn with the others' (`scripts/bench` shuffles them), share its busy and its
// quiet stretches.
constexpr int Runs = 5;

void Refill(battlefield::EnemyHolder& holder, int count) {
    using enum battlefield::EnemyVariant;
    constexpr std::array Kinds{Skeleton, Orc, Spider, Bat, RatAssassin};
    for (int missing = count - holder.EnemiesOnScene(); missing > 0; --missing) {
        const engine::Vec3 place{engine::GameRandom().Range(-4.f, 4.f), 0,
                                 engine::GameRandom().Range(8.f, 20.f)};
        const auto enemy = holder.Spawn(engine::GameRandom().Pick(Kinds), place, "");
        enemy->Health()->Initialize(300);
        enemy->GoToFight();
    }
}

/// Only the spells that have sub-missiles of their own get them; the others hit a whole crowd at every tick.
void AddShards(boot::SpellId spellId, casting::ModuleProcessor& modules) {
    if (casting::ModuleFactory::GetSubMissileVariant(spellId) !=
        casting::ProjectileVariant::UndefinedSubMissile) {
        const auto data = engine::LoadAsset<casting::ModuleConfig>("configs/modules/Shards.json")->GetData();
        modules.AddModule(engine::FindInScene<casting::ModuleFactory>()->Create(*data, spellId, modules));
    }
}

void ArmTowers(int64_t deck) {
    using enum boot::SpellId;
    constexpr boot::SpellId Decks[][4] = {{MagicBolt, Fireball, Thunderbolt, IceBolt},
                                          {Fireball, Katana, IceBlock, Beam},
                                          {Thunderbolt, Wind, SpikyLog, Beam}};
    const auto range = engine::FindInScene<devtools::SpellRange>();
    for (const boot::SpellId spellId : Decks[deck]) {
        range->AddSpell(spellId);
        const auto tower = boot::CoreGameContext::Instance()->AutoCaster()->GetSpellTower(spellId);
        tower->State().TowerParams.Plus({.cooldownPercents = -30, .addTargetsCount = 1});
        AddShards(spellId, tower->ModuleProcessor());
    }
    for (const char* module : {"Burn", "Slow", "Critical"}) {
        range->AddModule(module);
    }
}

/// Twenty seconds of the whole game but its drawing: four towers with modules against a crowd whose dead are
/// replaced at once. The budget for 300 is 2 ms a frame on average, 6 ms at the 99th percentile, and 4 times
/// that for 100; read them from the medians of the runs.
void Battle(benchmark::State& state) {
    drive::Driver game;
    game.options.scene = "SpellRange";
    game.Launch();
    game.UntilText("Accept");
    game.Wait(1);
    game.TapText("Accept");
    game.UntilScene("SpellRange");
    game.Step();
    ArmTowers(state.range(1));

    const auto holder = boot::CoreGameContext::Instance()->EnemyHolder();
    const auto playFrame = [&] {
        Refill(*holder, static_cast<int>(state.range(0)));
        game.Step();
    };
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        playFrame();
    }
    FrameTimes times;
    int kills = 0;
    for (auto _ : state) {
        times.Measure(playFrame);
        kills += static_cast<int>(state.range(0)) - holder->EnemiesOnScene();
    }
    state.counters["p99_ms"] = times.Percentile(99);
    state.counters["max_ms"] = times.Percentile(100);
    state.counters["kills"] = kills;
}
BENCHMARK(Battle)
    ->ArgNames({"enemies", "deck"})
    ->ArgsProduct({{100, 300}, {0, 1, 2}})
    ->Iterations(Frames)
    ->Repetitions(Runs)
    ->DisplayAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

}  // namespace
