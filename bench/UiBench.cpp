/*
 * Times the user interface on one long scrolling list, which each benchmark builds anew. The
 * benchmarks cover a frame where nothing changes, a frame after one row is shown or hidden, and a
 * single hit test. The list is stepped once while it is built, so its first frame is not part of
 * the timings.
 */
#include <benchmark/benchmark.h>

#include "Engine/Core/Registry.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/CountingGraphics.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Ui/HitTest.h"
#include "Engine/Ui/LayoutQueue.h"
#include "Support/TestEngine.h"

namespace {

/// A scrolling list of 200 rows, each a button with a picture and four icons in a row.
class LongList : public support::TestEngine {
public:
    LongList() {
        engine::Provide<engine::IGraphics>(std::make_shared<engine::CountingGraphics>());
        engine::Screen::Resize({1080, 1920});
        // Spawn returns the scroll view; its only child, Items, is kept as the parent for the
        // rows.
        items = Spawn(R"({"rect": {}, "ui::Canvas": {}, "ui::ScrollView": {"content": "Items"}, "children": [
            {"name": "Items", "rect": {"anchor": "fill-top"}, "ui::Column": {"stretch": true},
             "ui::Fit": {"height": true}}]})")
                    ->Child(0);
        const std::string icon =
            R"({"rect": {"anchor": "center"}, "ui::Image": {"sprite": "art/icons/gold.svg"}})";
        for (int i = 0; i < 200; ++i) {
            // The index {0} repeats the one icon text four times, which makes 800 icons in the
            // list.
            Spawn(fmt::format(
                      R"({{"rect": {{"anchor": "top", "size": [0, 200]}}, "ui::Button": {{}}, "ui::Row": {{}},
                "ui::Image": {{"sprite": "art/ui/card.svg"}}, "children": [{0}, {0}, {0}, {0}]}})",
                      icon),
                  items);
        }
        Step();
    }

    // The column that holds the rows as its children, for benchmarks that change one of them.
    engine::Ref<engine::SceneObject> items;
};

// Reports the layout rebuilds of the timed frames alone: the count is first read after the list
// has been built and stepped.
void UnchangedListFrame(benchmark::State& state) {
    LongList list;
    const auto before = engine::Single<ui::LayoutQueue>().RebuildCount();
    for (auto _ : state) {
        list.Step();
        engine::Single<engine::RenderSystem>().DrawFrame();
    }
    state.counters["rebuilds"] =
        static_cast<double>(engine::Single<ui::LayoutQueue>().RebuildCount() - before);
}
BENCHMARK(UnchangedListFrame)->Unit(benchmark::kMillisecond);

// Toggles the first row in each iteration, so the column alternates between 199 and 200 active
// rows and has a change to lay out every time. Nothing is drawn.
void ListRebuild(benchmark::State& state) {
    LongList list;
    const auto row = list.items->Child(0);
    for (auto _ : state) {
        row->SetActive(!row->IsActiveSelf());
        list.Step();
    }
}
BENCHMARK(ListRebuild)->Unit(benchmark::kMillisecond);

void ListHitTest(benchmark::State& state) {
    LongList list;
    for (auto _ : state) {
        // The middle of the 1080 by 1920 screen. DoNotOptimize keeps the compiler from dropping a
        // result that nobody reads.
        benchmark::DoNotOptimize(ui::HitTest({540, 960}));
    }
}
BENCHMARK(ListHitTest)->Unit(benchmark::kMillisecond);

}  // namespace
