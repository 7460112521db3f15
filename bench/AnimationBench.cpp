/*
 * Times animation work in two benchmarks, each on a fresh test engine with graphics that only
 * count. One spawns figures and particle emitters from generated JSON, then times stepping and
 * drawing. The other drives a crowd of rigs through animator triggers and times the steps without
 * any drawing. Both let the scene run for a while before the timed loop, so the cost of spawning
 * stays out of the result.
 */
#include <benchmark/benchmark.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/CountingGraphics.h"
#include "Engine/Render/RenderSystem.h"
#include "Support/TestEngine.h"

namespace {

// The total is fixed while the pieces in a figure vary, so runs with different figures animate the
// same number of sprites.
constexpr int Sprites = 1000;
constexpr int Emitters = 40;  // of 50 particles each

// Has to run before any spawning, since figures and emitters name these files: sprites 0.svg to
// 9.svg and the machine walker.json.
void AddAssets(support::TestEngine& game) {
    for (int i = 0; i < 10; ++i) {
        game.AddFile(fmt::format("{}.svg", i), R"(<svg width="60" height="60" viewBox="-30 -60 60 60"/>)");
    }
    // Piece0 is named plainly and Piece1 to Piece4 with a question mark, because the same machine
    // also drives figures that have Piece0 alone.
    game.AddFile("walker.json", R"({"type": "engine::StateMachine", "parameters": {"Death": "trigger"},
        "states": {"Walk": {"clip": {"length": 0.8, "loop": true, "tracks": {
                      "Piece0.y": [0, 0.06, 0, 0.06, 0], "Piece0.scaleY": [1, 1.1, 1],
                      "Piece0,Piece1?,Piece2?.angle": [0, 25, 0, -25, 0],
                      "Piece3?,Piece4?.angle": [0, -25, 0, 25, 0]}}},
                   "Die": {}},
        "transitions": [{"to": "Die", "when": "Death"}]})");
}

std::string Figure(int index, int pieces) {
    std::string children;
    for (int i = 0; i < pieces; ++i) {
        // Doubled braces come out of fmt as single ones. The comma goes before each child but the
        // first, to keep the array valid JSON. Sprites wrap at ten: figure 7 with five pieces
        // takes 7, 8, 9, 0 and 1.
        children +=
            fmt::format(R"({}{{"name": "Piece{}", "engine::SpriteRenderer": {{"sprite": "{}.svg"}}}})",
                        i > 0 ? "," : "", i, (index + i) % 10);
    }
    // Nine columns from x -4 to 4, with z wrapping at 18 so that the figures stay in a bounded
    // field. Figure 50 has x = 50 % 9 - 4 = 1 and z = 18.5 - 18 = 0.5.
    return fmt::format(R"({{"position": [{}, 0, {}], "engine::Animator": {{"machine": "walker.json"}}, {}
                           "children": [{}]}})",
                       index % 9 - 4, index * 0.37 - std::floor(index * 0.37 / 18) * 18,
                       pieces > 1 ? R"("engine::SpriteGroup": {},)" : "", children);
}

// Places emitters in seven columns, each 0.35 deeper than the one before, and makes the even ones
// additive. Emitter 13 stands at x 3 and z 6.55, with 3.svg and no additive blending.
std::string Emitter(int index) {
    return fmt::format(
        R"({{"position": [{}, 1, {}], "engine::ParticleSystem": {{"sprite": "{}.svg", "additive": {},
        "loop": true, "rate": 50, "speed": [0.5, 1], "size": [0.2, 0.4], "spin": [-90, 90], "force": [0, -1, 0],
        "sizeOverLife": [0.5, 1, 0.2], "alphaOverLife": [1, 1, 0], "colorOverLife": ["#FFF", "#FC3", "#F51"]}}}})",
        index % 7 - 3, 2 + index * 0.35, index % 10, index % 2 == 0);
}

/// A whole frame, drawing included, with 1,000 animated sprites in figures of so many pieces, and 2,000
/// particles. The device only counts, so the time is all ours.
void SpritesAndParticles(benchmark::State& state) {
    support::TestEngine game;
    const auto graphics = std::make_shared<engine::CountingGraphics>();
    engine::Provide<engine::IGraphics>(graphics);
    engine::Screen::Resize({1080, 1920});
    AddAssets(game);
    game.Spawn(R"({"position": [0, 16, -3], "rotation": [53.13, 0, 0], "engine::Camera": {}})");
    const auto pieces = static_cast<int>(state.range(0));
    // Integer division: 5 pieces give 200 figures and 1 piece gives 1,000. A piece count that does
    // not divide 1,000 would leave fewer sprites than the benchmark promises.
    for (int i = 0; i < Sprites / pieces; ++i) {
        game.Spawn(Figure(i, pieces));
    }
    for (int i = 0; i < Emitters; ++i) {
        game.Spawn(Emitter(i));
    }
    game.Wait(2);
    for (auto _ : state) {
        game.Step();
        engine::Single<engine::RenderSystem>().DrawFrame();
    }
    state.counters["drawCalls"] = graphics->DrawCalls();
    // A quad is two triangles.
    state.counters["quads"] = graphics->Triangles() / 2.0;
}
BENCHMARK(SpritesAndParticles)->ArgName("pieces")->Arg(5)->Arg(1)->Unit(benchmark::kMillisecond);

/// The animation phase alone, with so many of the shipped enemy rigs walking, striking, flinching and
/// falling as a crowd does, the fallen coming back from the pool at once. Nothing is drawn. The frames are
/// counted, so that `valgrind --tool=callgrind` gives two builds the same work to compare.
void EnemyRigs(benchmark::State& state) {
    // Steps a rig spends fallen before it is reused. The frame of its death sets the count to 0,
    // and the 42nd frame after that brings it back.
    constexpr int FallFrames = 42;
    support::TestEngine game;
    engine::Provide<engine::IGraphics>(std::make_shared<engine::CountingGraphics>());
    constexpr const char* Kinds[] = {"Skeleton", "Orc", "Spider", "Bat", "RatAssassin"};
    struct Unit {
        engine::Ref<engine::Animator> rig;
        // -1 means the rig is up; from 0 on it is a running count.
        int fallen = -1;  // frames since its death
    };
    std::vector<Unit> units;
    for (int i = 0; i < state.range(0); ++i) {
        // The kinds take turns, so 300 rigs hold 60 of each, at depths from 0 to 14.95.
        units.push_back({game.Spawn<engine::Animator>(
            fmt::format(R"({{"position": [{}, 0, {}], "template": "templates/rigs/{}.json"}})", i % 9 - 4,
                        i * 0.05, Kinds[i % std::size(Kinds)]))});
        units.back().rig->SetTrigger("Move");
    }
    // A fixed seed of its own repeats the same rolls in every run.
    engine::Random random(7);
    const auto playFrame = [&] {
        for (Unit& unit : units) {
            engine::Animator& rig = *unit.rig;
            if (unit.fallen >= 0) {
                if (++unit.fallen == FallFrames) {
                    // Switching off and on within one frame stands in for a trip through the pool.
                    // Move is then set again, as it was after spawning.
                    rig.Owner().SetActive(false);
                    rig.Owner().SetActive(true);
                    rig.SetTrigger("Move");
                    unit.fallen = -1;
                }
                // Fallen rigs take no roll, so none is struck or dies twice.
                continue;
            }
            // One roll decides for one rig: 0 to 5 flinches, 6 and 7 attack, 8 dies, and the rest
            // change nothing. With 300 rigs that is about three flinches and one attack a frame,
            // and a death every other frame.
            const int roll = random.Range(0, 600);
            if (roll < 6) {
                rig.SetTrigger("GetDamage");
                rig.SetTrigger("Move");
            } else if (roll < 8) {
                rig.SetTrigger("Attack");
            } else if (roll < 9) {
                rig.SetTrigger("Death");
                unit.fallen = 0;
            }
        }
        game.Step();
    };
    // Longer than the 42 frames of a fall, so the timed part starts with rigs already falling and
    // returning.
    for (int frame = 0; frame < 120; ++frame) {
        playFrame();
    }
    for (auto _ : state) {
        playFrame();
    }
}
BENCHMARK(EnemyRigs)->ArgName("rigs")->Arg(300)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
