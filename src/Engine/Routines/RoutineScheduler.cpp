#include "Engine/Routines/RoutineScheduler.h"

#include <algorithm>
#include <array>
#include <limits>

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace engine {

using detail::RoutineRun;
using detail::WaitKind;

namespace {

constexpr size_t WaitKinds = static_cast<size_t>(WaitKind::Ended) + 1;

constexpr size_t Index(WaitKind kind) {
    return static_cast<size_t>(kind);
}

}  // namespace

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
    run->scheduler = this;
    run->slot = static_cast<uint32_t>(_runs.size());
    _runs.push_back(run);
    _waitKinds.push_back(run->wait);
    _waitTimes.push_back({.firstFrame = run->waitFrame});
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
            if (run && run->isRunning) {
                End(*run);
            }
        }
        FreeEnded();
    }
}

size_t RoutineScheduler::RunningCount() const {
    return std::ranges::count_if(_runs, [](const auto& run) { return run && run->isRunning; });
}

int64_t RoutineScheduler::NextFrameEnd() const {
    return _lastFrameEnd + 1;
}

void RoutineScheduler::ResumeWaiting() {
    const int64_t frame = Time::Frame();
    // What each kind of wait compares its deadline with, so that one test passes over the runs that are
    // not due: a clock, or a time that is always or never past.
    constexpr double Always = std::numeric_limits<double>::infinity();
    std::array<double, WaitKinds> clock{};
    clock[Index(WaitKind::Frame)] = Always;
    clock[Index(WaitKind::EndOfFrame)] = -Always;
    clock[Index(WaitKind::GameTime)] = Time::Now();
    clock[Index(WaitKind::RealTime)] = Time::UnscaledNow();
    clock[Index(WaitKind::Condition)] = Always;
    clock[Index(WaitKind::Ended)] = -Always;
    // By index: a resumed routine may start others. A wait that is not `Ended` is a running routine's, so a
    // run is loaded only to be resumed or to test its condition.
    for (size_t i = 0; i < _waitKinds.size(); ++i) {
        const WaitKind kind = _waitKinds[i];
        if (kind == WaitKind::EndOfFrame || kind == WaitKind::Ended) {
            continue;
        }
        const WaitTimes& times = _waitTimes[i];
        if (frame < times.firstFrame || !(clock[Index(kind)] >= times.deadline)) {
            continue;
        }
        if (kind == WaitKind::Condition) {
            // The condition may stop the run.
            const RoutineRun& run = *_runs[i];
            if (!run.condition->IsOver() || !run.isRunning) {
                continue;
            }
        }
        Resume(*_runs[i]);
    }
}

void RoutineScheduler::ResumeAtFrameEnd() {
    _lastFrameEnd = Time::Frame();
    for (size_t i = 0; i < _runs.size() && _frameEndWaits > 0; ++i) {
        if (_waitKinds[i] == WaitKind::EndOfFrame && _lastFrameEnd >= _waitTimes[i].firstFrame) {
            Resume(*_runs[i]);
        }
    }
    FreeEnded();
}

void RoutineScheduler::Resume(RoutineRun& run) {
    run.innermost.resume();
    if (run.root._frame.done()) {
        if (run.isRunning) {
            End(run);
        }
        run.error = run.root._frame.promise().error;
        Guarded([&] { run.root.await_resume(); });
    } else if (run.isRunning) {
        const bool isTimed = run.wait == WaitKind::GameTime || run.wait == WaitKind::RealTime;
        SetWait(run.slot, run.wait, {.firstFrame = run.waitFrame, .deadline = isTimed ? run.deadline : 0});
    }
}

void RoutineScheduler::SetWait(uint32_t slot, WaitKind kind, WaitTimes times) {
    WaitKind& listed = _waitKinds[slot];
    _frameEndWaits -= listed == WaitKind::EndOfFrame;
    _frameEndWaits += kind == WaitKind::EndOfFrame;
    listed = kind;
    _waitTimes[slot] = times;
}

void RoutineScheduler::End(RoutineRun& run) {
    run.isRunning = false;
    SetWait(run.slot, WaitKind::Ended, {});
    _ended.push_back(run.slot);
}

void RoutineScheduler::FreeEnded() {
    if (_ended.empty()) {
        return;
    }
    // Freed in start order, after the list is in order again, since a scope guard in a frame may start or
    // stop a routine.
    std::ranges::sort(_ended);
    std::vector<Routine> ended;
    ended.reserve(_ended.size());
    for (const uint32_t slot : _ended) {
        ended.push_back(std::move(_runs[slot]->root));
        _runs[slot].reset();
    }
    _gaps += _ended.size();
    _ended.clear();
    // Closing the gaps moves every run behind the first, so it waits until they are half the list.
    if (_gaps * 2 >= _runs.size()) {
        Compact();
    }
}

void RoutineScheduler::Compact() {
    size_t kept = 0;
    for (size_t i = 0; i < _runs.size(); ++i) {
        if (_runs[i]) {
            if (kept != i) {
                _runs[kept] = std::move(_runs[i]);
                _waitKinds[kept] = _waitKinds[i];
                _waitTimes[kept] = _waitTimes[i];
                _runs[kept]->slot = static_cast<uint32_t>(kept);
            }
            ++kept;
        }
    }
    _runs.resize(kept);
    _waitKinds.resize(kept);
    _waitTimes.resize(kept);
    _gaps = 0;
}

}  // namespace engine
