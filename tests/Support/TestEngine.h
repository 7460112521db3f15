#pragma once

#include <functional>

#include "Engine/Core/Clock.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Component.h"
#include "Support/LogRecorder.h"
#include "Support/MemoryFiles.h"

namespace support {

/// A bare engine with an empty scene, stepped by hand at 60 frames a second. For tests and benchmarks.
class TestEngine {
public:
    static constexpr float FrameSeconds = 1.f / 60;
    /// Monday 5 January 2026, noon UTC.
    static constexpr int64_t StartUtcMs = 1'767'614'400'000;

    TestEngine();

    void Step(int frames = 1, float frameSeconds = FrameSeconds);
    /// Lets so much real time pass.
    void Wait(double seconds);
    /// Steps until the condition holds; false when the time ran out first.
    bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 10);

    /// Starts a routine that ends with the engine at the latest.
    engine::RoutineHandle Start(engine::Routine routine) { return _routines.Start(std::move(routine)); }
    /// Starts a routine and steps until it has ended; false when the time ran out first.
    bool Finish(engine::Routine routine, double maxSeconds = 10);

    /// Instances a template written in place, and returns its top object.
    engine::Ref<engine::SceneObject> Spawn(std::string json, engine::Ref<engine::SceneObject> parent = {});

    /// The same, returning the first `T` in it.
    template <class T>
    engine::Ref<T> Spawn(std::string json, engine::Ref<engine::SceneObject> parent = {}) {
        return Spawn(std::move(json), parent)->template GetInChildren<T>(engine::Search::All);
    }

    void AddFile(std::string path, std::string text) { files->Add(std::move(path), std::move(text)); }
    int TakeErrors(std::string_view text) { return log.TakeErrors(text); }

    const std::shared_ptr<MemoryFiles> files = std::make_shared<MemoryFiles>();
    const std::shared_ptr<engine::SteppedClock> clock = std::make_shared<engine::SteppedClock>(StartUtcMs);
    LogRecorder log;
    engine::Runtime runtime;

private:
    engine::RoutineGroup _routines;
    int _spawned = 0;
};

}  // namespace support
