#include "Engine/Routines/RoutineScheduler.h"

#include <algorithm>

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace engine {

using detail::RoutineRun;
using detail::WaitKind;

RoutineScheduler::RoutineScheduler() {
    FrameLoop::On(Phase::Routines).Subscribe(this, &RoutineScheduler::ResumeWaiting);
    FrameLoop::On(Phase::EndOfFrame).Subscribe(this, &RoutineScheduler::ResumeAtFrameEnd);
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Add(Routine routine) {
    if (routine.await_ready() || !Guarded([&] { routine.await_resume(); })) {
        return {};
    }
    const auto run = std::make_shared<RoutineRun>();
    routine._frame.promise().run = run.get();
    run->innermost = routine._frame;
    run->root = std::move(routine);
    _runs.push_back(run);
    return RoutineHandle(run);
}

void RoutineScheduler::Begin(const RoutineHandle& handle) {
    if (handle.IsRunning()) {
        Resume(*handle._run);
    }
}

void RoutineScheduler::Clear() {
    while (!_runs.empty()) {
        for (const auto& run : _runs) {
            run->isRunning = false;
        }
        FreeEnded();
    }
}

size_t RoutineScheduler::RunningCount() const {
    return std::ranges::count_if(_runs, [](const auto& run) { return run->isRunning; });
}

int64_t RoutineScheduler::NextFrameEnd() const {
    return _lastFrameEnd + 1;
}

void RoutineScheduler::ResumeWaiting() {
    const int64_t frame = Time::Frame();
    const double gameTime = Time::Now();
    const double realTime = Time::UnscaledNow();
    const auto isDue = [&](RoutineRun& run) {
        switch (run.wait) {
            case WaitKind::Frame:
                return true;
            case WaitKind::GameTime:
                return gameTime >= run.deadline;
            case WaitKind::RealTime:
                return realTime >= run.deadline;
            case WaitKind::Condition:
                return run.condition->IsOver() && run.isRunning;
            case WaitKind::EndOfFrame:
                break;
        }
        return false;
    };
    // By index: a resumed routine may start others.
    for (size_t i = 0; i < _runs.size(); ++i) {
        RoutineRun& run = *_runs[i];
        if (run.isRunning && frame >= run.waitFrame && isDue(run)) {
            Resume(run);
        }
    }
}

void RoutineScheduler::ResumeAtFrameEnd() {
    _lastFrameEnd = Time::Frame();
    for (size_t i = 0; i < _runs.size(); ++i) {
        RoutineRun& run = *_runs[i];
        if (run.isRunning && run.wait == WaitKind::EndOfFrame && _lastFrameEnd >= run.waitFrame) {
            Resume(run);
        }
    }
    FreeEnded();
}

void RoutineScheduler::Resume(RoutineRun& run) {
    run.innermost.resume();
    if (run.root._frame.done()) {
        run.isRunning = false;
        run.error = run.root._frame.promise().error;
        Guarded([&] { run.root.await_resume(); });
    }
}

void RoutineScheduler::FreeEnded() {
    // Freed after the list is in order again, since a scope guard in a frame may start a routine.
    std::vector<Routine> ended;
    std::erase_if(_runs, [&](const auto& run) {
        if (!run->isRunning) {
            ended.push_back(std::move(run->root));
        }
        return !run->isRunning;
    });
}

}  // namespace engine
