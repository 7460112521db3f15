#pragma once

#include <memory>
#include <vector>

#include "Engine/Routines/Routine.h"

namespace engine {

namespace detail {

enum class WaitKind { Frame, EndOfFrame, GameTime, RealTime, Condition };

/// A started routine together with the children it awaits.
struct RoutineRun {
    bool isRunning = true;
    WaitKind wait = WaitKind::Frame;
    int64_t waitFrame = 0;  // the first frame in which the wait may end
    double deadline = 0;
    Until* condition = nullptr;         // lives in the waiting frame
    std::coroutine_handle<> innermost;  // the frame that waits
    Routine root;
    std::exception_ptr error;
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
    void ResumeWaiting();
    void ResumeAtFrameEnd();
    void Resume(detail::RoutineRun& run);
    void FreeEnded();

    std::vector<std::shared_ptr<detail::RoutineRun>> _runs;
    int64_t _lastFrameEnd = 0;
};

}  // namespace engine
