#include <benchmark/benchmark.h>

#include "Engine/Routines/RoutineGroup.h"
#include "Support/TestEngine.h"

namespace {

engine::Routine Sleep() {
    co_await engine::Seconds(1e9);
}

engine::Routine Poll() {
    co_await engine::Until([] { return false; });
}

/// A frame with 10,000 routines that wait, half for time and half for a condition.
void WaitingRoutines(benchmark::State& state) {
    support::TestEngine engine;
    engine::RoutineGroup routines;
    for (int i = 0; i < 10'000; ++i) {
        routines.Start(i % 2 == 0 ? Sleep() : Poll());
    }
    for (auto _ : state) {
        engine.Step();
    }
}
BENCHMARK(WaitingRoutines)->Unit(benchmark::kMillisecond);

}  // namespace
