/*
 * Runs the engine frame by frame on a stepped clock and a fixed seed, so that a test behaves the
 * same on each run. The waiting helpers all come down to Step, and Spawn goes through the file
 * overlay like an ordinary asset.
 */
#include "Support/TestEngine.h"

#include "Engine/Scene/Template.h"
#include "Platform/Sdl/SdlGlyphs.h"

namespace support {

TestEngine::TestEngine() : runtime({.files = files, .clock = clock, .seed = 1, .lockstep = true}) {
    // Comes after the runtime is built, since the recorder subscribes to the engine that is
    // running.
    log.Listen();
    engine::Provide<engine::IGlyphs>(std::make_shared<platform::SdlGlyphs>(*files));
}

void TestEngine::Step(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) {
        runtime.Step(frameSeconds);
    }
}

void TestEngine::Wait(double seconds) {
    // Rounded to whole frames: 0.5 seconds are 30, and less than half a frame is none.
    Step(engine::RoundToInt(seconds / FrameSeconds));
}

bool TestEngine::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
    // Asked before each frame, so a condition that already holds costs no step. The last call
    // below also counts what the final frame brought about.
    for (double waited = 0; waited < maxSeconds && !condition(); waited += FrameSeconds) {
        Step();
    }
    return condition();
}

bool TestEngine::Finish(engine::Routine routine, double maxSeconds) {
    const engine::RoutineHandle handle = Start(std::move(routine));
    return StepUntil([&] { return !handle.IsRunning(); }, maxSeconds);
}

engine::Ref<engine::SceneObject> TestEngine::Spawn(std::string json,
                                                   engine::Ref<engine::SceneObject> parent) {
    // A path of its own, "test/spawn-1.json" for the first, keeps a spawn from overwriting the
    // text of an earlier one.
    const std::string path = "test/spawn-" + std::to_string(++_spawned) + ".json";
    AddFile(path, std::move(json));
    return engine::Template<>(path).Instantiate(parent);
}

}  // namespace support
