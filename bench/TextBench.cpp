/*
 * Times whole frames, step and draw, of a screen with 200 text labels. Arguments 0 and 200 compare
 * a frame where no text changes with one where every label does, which shows what changing text
 * costs.
 */
#include <benchmark/benchmark.h>

#include "Engine/Core/Format.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/CountingGraphics.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Ui/Text.h"
#include "Support/TestEngine.h"

namespace {

using namespace engine;

/// A frame of 200 outlined numbers, of which the given count change.
void OutlinedNumbers(benchmark::State& state) {
    support::TestEngine game;
    Screen::Resize({1080, 1920});
    Provide<IGraphics>(std::make_shared<CountingGraphics>());
    const auto screen = game.Spawn(R"({"style": "Screen"})");
    std::vector<Ref<ui::Text>> labels(200);
    for (auto& label : labels) {
        label =
            game.Spawn<ui::Text>(R"({"style": "Label", "rect": {}, "ui::Text": {"text": "1234"}})", screen);
    }
    int count = 0;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            // The count runs on across frames and wraps at 9000, so the numbers stay within 1000
            // to 9999, always four digits. The first label set gets 1001.
            labels[i]->SetText(ToText(1000 + ++count % 9000));
        }
        game.Step();
        Single<RenderSystem>().DrawFrame();
    }
}
// An argument may not exceed 200, as the loop indexes the labels unchecked.
BENCHMARK(OutlinedNumbers)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
