/*
 * The coroutine side of routines: how they nest, wait and report errors. Awaiting a child runs it
 * at once within its parent's run, and its end leads straight back to the parent, which rethrows
 * its error. A wait notes its terms in the run and suspends, which returns control to the
 * scheduler. The scheduler later resumes the noted frame directly, however deep it is nested.
 */
#include "Engine/Routines/Routine.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Registry.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Routines/RoutineScheduler.h"

namespace engine {

using detail::RoutineFrame;
using detail::RoutineRun;
using detail::WaitKind;

namespace {

RoutineRun& BeginWait(RoutineFrame frame, WaitKind kind) {
    RoutineRun& run = *frame.promise().run;
    run.innermost = frame;
    run.wait = kind;
    // The earliest end is the next frame, so even `Seconds(0)` or a condition that already holds
    // takes one.
    run.waitFrame = Time::Frame() + 1;
    return run;
}

// Holding the run by value keeps its error readable after the scheduler has let go of it. A null
// run counts as ended.
Routine WaitForEnd(std::shared_ptr<RoutineRun> run) {
    co_await While([&] { return run && run->isRunning; });
    if (run && run->error) {
        std::rethrow_exception(run->error);
    }
}

}  // namespace

Routine detail::RoutinePromise::get_return_object() {
    // A pointer without an owner marks a member routine whose object no shared_ptr owns; a free
    // function's is null. The error is stored, and starting or awaiting the routine reports it
    // without running the body.
    if (_self && _self.use_count() == 0) {
        const Object& self = *_self;
        error = std::make_exception_ptr(
            InvalidOperationError("A routine of " + QualifiedTypeName(typeid(self)) +
                                  " needs an object that a std::shared_ptr already owns."));
    }
    return Routine(RoutineFrame::from_promise(*this));
}

std::coroutine_handle<> detail::RoutinePromise::ReturnToParent::await_suspend(
    RoutineFrame finished) noexcept {
    const std::coroutine_handle<> parent = finished.promise().parent;
    // A root has no parent, so control returns to the scheduler's resume call, which then finds
    // the frame done.
    return parent ? parent : std::noop_coroutine();
}

std::shared_ptr<const Object> detail::RoutinePromise::KeepAlive(const Object& self) {
    // Without an owner the pointer is only carried along. Throwing from here would be simpler, but clang 19
    // then destroys the parameters after it has freed their frame.
    return {self.weak_from_this().lock(), &self};
}

Routine::Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame passes to `other` and is destroyed with it, not here.
    std::swap(_frame, other._frame);
    return *this;
}

Routine::~Routine() {
    if (_frame) {
        // This also destroys the frame's locals and any child it is awaiting, so a whole chain
        // ends with its root.
        _frame.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(RoutineFrame parent) noexcept {
    if (_frame.promise().error) {
        return parent;  // refused when it was made
    }
    _frame.promise().parent = parent;
    // Sharing the run lets a wait at any depth reach the scheduler. The root gets its run before
    // it is first resumed.
    _frame.promise().run = parent.promise().run;
    return _frame;
}

void Routine::await_resume() const {
    if (_frame && _frame.promise().error) {
        std::rethrow_exception(_frame.promise().error);
    }
}

void NextFrame::await_suspend(RoutineFrame frame) const {
    BeginWait(frame, WaitKind::Frame);
}

void EndOfFrame::await_suspend(RoutineFrame frame) const {
    // Replaces the next-frame default. In frame 7, before its end phase, the last end is 6 and the
    // wait may end in 7; begun during that phase, it gets 8.
    BeginWait(frame, WaitKind::EndOfFrame).waitFrame = Single<RoutineScheduler>().NextFrameEnd();
}

void Seconds::await_suspend(RoutineFrame frame) const {
    BeginWait(frame, WaitKind::GameTime).deadline = Time::Now() + _seconds;
}

void RealSeconds::await_suspend(RoutineFrame frame) const {
    BeginWait(frame, WaitKind::RealTime).deadline = Time::UnscaledNow() + _seconds;
}

Until::Until(std::function<bool()> condition) : _condition(std::move(condition)) {}

Until::~Until() = default;

void Until::await_suspend(RoutineFrame frame) {
    BeginWait(frame, WaitKind::Condition).condition = this;
}

void Until::await_resume() const {
    if (_error) {
        std::rethrow_exception(_error);
    }
}

bool Until::IsOver() {
    try {
        return _condition();
    } catch (...) {
        // The scheduler calls this outside the coroutine, so the error is kept and the wait ends,
        // to be rethrown inside the routine.
        _error = std::current_exception();
        return true;
    }
}

While::While(std::function<bool()> condition) : Until(std::not_fn(std::move(condition))) {}

bool RoutineHandle::IsRunning() const {
    return _run && _run->isRunning;
}

void RoutineHandle::Stop() const {
    // The scheduler may be used only while the run is running. `End` just marks the run, and its
    // frame is freed later, so a routine can stop itself.
    if (IsRunning()) {
        _run->scheduler->End(*_run);
    }
}

Routine RoutineHandle::Join() const {
    return WaitForEnd(_run);
}

}  // namespace engine
