#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Registry.h"
#include "Engine/Routines/Routine.h"

namespace engine {

/// Runs jobs off the main thread, one after another, and brings work back to it.
class Workers final : public Object {
public:
    using Job = std::function<void()>;

    Workers();
    ~Workers() override;

    /// Runs `work`, which must not throw, on the worker thread, and `done` at the start of a later frame.
    void Run(Job work, Job done);

    /// Queues `job` for the start of the next frame. Any thread may call this.
    void Post(Job job);

    /// At a fixed step each frame first waits for the started jobs, so that a run repeats exactly.
    void SetLockstep(bool lockstep) { _lockstep = lockstep; }

    /// True while a job has been started whose `done` has not run.
    bool IsBusy() const { return _unfinished > 0; }

    /// Waits for the started jobs and runs everything that is due on the main thread.
    void Finish();

private:
    struct Shared;

    void Deliver();

    std::unique_ptr<Shared> _shared;
    int _unfinished = 0;
    bool _lockstep = false;
};

/// The result of `RunOnWorker`. `co_await task` waits for it and gives the result or throws the job's error.
template <class T>
class Task {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    struct State {
        std::optional<Value> value;
        std::exception_ptr error;
        bool isCompleted = false;
    };

    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    /// True once the job has ended, with a result or an error.
    bool IsCompleted() const { return _state->isCompleted; }

    /// Throws the job's error, if it had one.
    Value& Result() const {
        if (!IsCompleted()) {
            throw InvalidOperationError("The task has not completed.");
        }
        if (_state->error) {
            std::rethrow_exception(_state->error);
        }
        return *_state->value;
    }

    auto operator co_await() const {
        struct Wait : Until {
            explicit Wait(const Task& task) : Until([task] { return task.IsCompleted(); }), task(task) {}
            Value await_resume() const { return task.Result(); }
            Task task;
        };
        return Wait(*this);
    }

private:
    std::shared_ptr<State> _state;
};

/// Runs `work` on the worker thread. It may touch only what it owns: no links, singles or log.
/// `then`, if given, gets the finished task on the main thread, whatever has become of the caller.
template <class Work, class T = std::invoke_result_t<Work>>
Task<T> RunOnWorker(Work work, std::type_identity_t<std::function<void(const Task<T>&)>> then = {}) {
    const auto state = std::make_shared<typename Task<T>::State>();
    const auto job = [state, work = std::make_shared<Work>(std::move(work))] {
        try {
            if constexpr (std::is_void_v<T>) {
                (*work)();
                state->value.emplace();
            } else {
                state->value = (*work)();
            }
        } catch (...) {
            state->error = std::current_exception();
        }
    };
    Single<Workers>().Run(job, [state, then = std::move(then)] {
        state->isCompleted = true;
        if (then) {
            then(Task<T>(state));
        }
    });
    return Task<T>(state);
}

/// Queues `job` for the start of the next frame. From another thread, keep a `Workers&` and use its `Post`.
inline void PostToMainThread(std::function<void()> job) {
    Single<Workers>().Post(std::move(job));
}

}  // namespace engine
