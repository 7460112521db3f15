// The whole game, as the plain player meets it.
#include <fstream>
#include <map>

#include <benchmark/benchmark.h>

#include "Drive/Player.h"
#include "Drive/Sight.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/CountingGraphics.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Scene/Scenes.h"
#include "FrameTimes.h"
#include "Game/Battlefield/Waves/WaveLauncher.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Platform/Sdl/OffscreenGraphics.h"

namespace {

constexpr int LastStage = 20;
constexpr int FramesBetweenLooks = 120;
constexpr double CampaignSeconds = 24 * 3600;

/// Fills the atlases with the real pictures, and leaves out only the painting, which is the device's work.
class AtlasGraphics final : public engine::CountingGraphics {
public:
    engine::Bitmap RasterizeSvg(std::string_view svg) override { return _real.RasterizeSvg(svg); }

private:
    platform::OffscreenGraphics _real;
};

class DrawnGame : public drive::Driver {
public:
    DrawnGame() {
        options.width = 1080;
        options.height = 1920;
        beforeFirstFrame = [this] { engine::Provide<engine::IGraphics>(_graphics); };
    }
    ~DrawnGame() { Quit(); }

    void PlayFrame() {
        Step();
        engine::Single<engine::RenderSystem>().DrawFrame();
    }

    void OpenMainScreen() {
        PlantSaveFile("veteran");
        Launch();
        const auto takesTouches = [] {
            engine::Single<engine::RenderSystem>().DrawFrame();
            return drive::PointOnObject("Play").has_value();
        };
        Until(takesTouches, "the main screen");
    }

    int DrawCalls() const { return _graphics->DrawCalls(); }

private:
    std::shared_ptr<AtlasGraphics> _graphics = std::make_shared<AtlasGraphics>();
};

/// Until the main screen takes touches. The budget is 1 s.
void StartUp(benchmark::State& state) {
    DrawnGame game;
    for (auto _ : state) {
        game.OpenMainScreen();
    }
}
BENCHMARK(StartUp)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

/// The budget is 0.5 ms a frame.
void IdleMainScreen(benchmark::State& state) {
    DrawnGame game;
    game.OpenMainScreen();
    game.Wait(3);
    game.PlayFrame();
    for (auto _ : state) {
        game.PlayFrame();
    }
    state.counters["drawCalls"] = game.DrawCalls();
}
BENCHMARK(IdleMainScreen)->Iterations(3600)->Unit(benchmark::kMillisecond);

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// A new player wins five stages, undrawn. The budget is 50 times real time, within 100 MB.
void FirstStages(benchmark::State& state) {
    std::ofstream("/proc/self/clear_refs") << 5;  // forgets the peak of the benchmarks before
    const double start = CpuMilliseconds();
    drive::Driver game;
    for (auto _ : state) {
        game.Launch();
        drive::Player(game).PlayToStage(5, CampaignSeconds);
    }
    state.counters["timesRealTime"] = engine::Time::UnscaledNow() * 1e3 / (CpuMilliseconds() - start);
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(FirstStages)->Iterations(1)->Unit(benchmark::kSecond);

/// The dearest wave of the last stage at top speed, drawn, with the deck that the campaign has given. The
/// budget is 3 ms a frame on average and 8 ms at the 99th percentile, in 40 draw calls.
void LastStageWave(benchmark::State& state) {
    DrawnGame game;
    game.Launch();
    drive::Player player(game);
    player.PlayToStage(LastStage - 1, CampaignSeconds);

    const auto isWon = [] {
        return engine::Contains(boot::GameDataService::Instance().Player().CompletedStages(), LastStage);
    };
    const auto isRacing = [] { return engine::Scenes::ActiveName() == "Core" && engine::Time::Scale() > 1; };
    std::map<int, FrameTimes> waves;
    int drawCalls = 0;
    for (auto _ : state) {
        while (!isWon() && engine::Time::UnscaledNow() < CampaignSeconds) {
            for (int frame = 0; frame < FramesBetweenLooks && isRacing(); ++frame) {
                const int wave = boot::CoreGameContext::Instance()->WaveLauncher()->CurrentWaveNumber();
                waves[wave].Measure([&] { game.PlayFrame(); });
                drawCalls = std::max(drawCalls, game.DrawCalls());
            }
            player.Play(drive::Driver::FrameSeconds);
        }
    }
    if (!isWon() || waves.empty()) {
        state.SkipWithError("The last stage was not won at top speed.");
        return;
    }
    // By the median, or the first wave would win for the one frame that draws the whole level's art.
    const auto& [wave, times] =
        *std::ranges::max_element(waves, {}, [](const auto& entry) { return entry.second.Percentile(50); });
    state.counters["wave"] = wave;
    state.counters["mean_ms"] = times.Mean();
    state.counters["p99_ms"] = times.Percentile(99);
    state.counters["max_ms"] = times.Percentile(100);
    state.counters["drawCalls"] = drawCalls;
}
BENCHMARK(LastStageWave)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
