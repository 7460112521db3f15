#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Routines/Routine.h"

namespace engine {

class RoutineScheduler;

namespace detail {

enum class WaitKind : uint8_t { Frame, EndOfFrame, GameTime, RealTime, Condition, Ended };  // `Ended` last

/// A started routine together with the children it awaits.
struct RoutineRun {
    bool isRunning = true;
    WaitKind wait = WaitKind::Frame;
    uint32_t slot = 0;      // its place in the scheduler's list while it is listed
    int64_t waitFrame = 0;  // the first frame in which the wait may end
    double deadline = 0;
    Until* condition = nullptr;         // lives in the waiting frame
    std::coroutine_handle<> innermost;  // the frame that waits
    Routine root;
    std::exception_ptr error;
    RoutineScheduler* scheduler = nullptr;  // which lists it; alive while the routine runs
};

}  // namespace detail

/// Resumes the waiting routines each frame, in the order they were started.
class RoutineScheduler final : public Object {
public:
    RoutineScheduler();
    ~RoutineScheduler() override;

    /// Lists the routine without running it, so that its host can note the handle first.
    RoutineHandle Add(Routine routine);
    /// Runs an added routine to its first wait.
    void Begin(const RoutineHandle& handle);

    /// Stops every routine and frees the frames.
    void Clear();

    size_t RunningCount() const;

    /// The first frame in which an end-of-frame wait begun now may end.
    int64_t NextFrameEnd() const;

private:
    friend class RoutineHandle;

    /// With its kind, a copy of a listed run's wait, so that a scan reads dense lists and loads only the
    /// runs that may be due. Only the scheduler resumes a run, so it copies the wait after each resume; an
    /// ended run's kind reads `Ended`. The kinds are listed apart, so that passing over a gap or a
    /// frame-end wait reads a byte.
    struct WaitTimes {
        int64_t firstFrame = 0;
        double deadline = 0;  // 0 unless the wait is for game or real time
    };

    void ResumeWaiting();
    void ResumeAtFrameEnd();
    void Resume(detail::RoutineRun& run);
    void SetWait(uint32_t slot, detail::WaitKind kind, WaitTimes times);
    void End(detail::RoutineRun& run);
    void FreeEnded();
    void Compact();

    // All three in start order, and empty or `Ended` where an ended run has been freed, until there are
    // enough gaps to close them.
    std::vector<std::shared_ptr<detail::RoutineRun>> _runs;
    std::vector<detail::WaitKind> _waitKinds;
    std::vector<WaitTimes> _waitTimes;
    std::vector<uint32_t> _ended;  // the slots of the runs that have ended since they were last freed
    size_t _gaps = 0;
    size_t _frameEndWaits = 0;  // how many of the listed waits are for the frame end
    int64_t _lastFrameEnd = 0;
};

}  // namespace engine
