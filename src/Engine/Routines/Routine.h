#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

#include "Engine/Core/Object.h"

namespace engine {

class Routine;

namespace detail {

struct RoutineRun;
class RoutinePromise;
using RoutineFrame = std::coroutine_handle<RoutinePromise>;

class RoutinePromise {
public:
    RoutinePromise() = default;

    /// A member routine keeps its object's memory alive.
    template <std::derived_from<Object> Self, class... Parameters>
    explicit RoutinePromise(Self& self, Parameters&...) : _self(KeepAlive(self)) {}

    struct ReturnToParent {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(RoutineFrame finished) noexcept;
        void await_resume() noexcept {}
    };

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToParent final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineRun* run = nullptr;
    std::coroutine_handle<> parent;
    std::exception_ptr error;

private:
    static std::shared_ptr<const Object> KeepAlive(const Object& self);

    std::shared_ptr<const Object> _self;
};

template <class T>
inline constexpr bool IsBorrowed = std::is_reference_v<T> || std::is_pointer_v<T>;
template <>
inline constexpr bool IsBorrowed<std::string_view> = true;
template <class T, size_t Size>
inline constexpr bool IsBorrowed<std::span<T, Size>> = true;
template <class T>
inline constexpr bool IsBorrowed<std::initializer_list<T>> = true;
template <class T>
inline constexpr bool IsBorrowed<std::reference_wrapper<T>> = true;

template <class T>
concept ObjectReference = std::is_lvalue_reference_v<T> && std::derived_from<std::remove_cvref_t<T>, Object>;

template <class... Parameters>
inline constexpr bool OwnsItsParameters = true;
template <class First, class... Rest>
inline constexpr bool OwnsItsParameters<First, Rest...> =
    (ObjectReference<First> || !IsBorrowed<First>) && (!IsBorrowed<Rest> && ...);

}  // namespace detail

/// Work that spans frames. It does nothing until it is started on a host (`Component::Start`) or awaited by
/// another routine. An awaited child runs at once, passes its error to the parent and ends with it.
///
/// A routine outlives its caller's arguments, so it takes them by value, and it is either a free function or
/// a member of an `Object`, never a lambda. The compiler enforces both.
class [[nodiscard]] Routine {
public:
    /// A routine that has nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const noexcept { return !_frame || _frame.done(); }
    std::coroutine_handle<> await_suspend(detail::RoutineFrame parent) noexcept;
    void await_resume() const;

private:
    friend class detail::RoutinePromise;
    friend class RoutineScheduler;

    explicit Routine(detail::RoutineFrame frame) : _frame(frame) {}

    detail::RoutineFrame _frame;
};

// The waits. All but `EndOfFrame` take at least a frame, even when there is nothing to wait for.

struct NextFrame : std::suspend_always {
    void await_suspend(detail::RoutineFrame frame) const;
};

/// Resumes in this frame, after layout; in the next when begun in that phase.
struct EndOfFrame : std::suspend_always {
    void await_suspend(detail::RoutineFrame frame) const;
};

/// Waits for game time, which the time scale stretches or stops.
class Seconds : public std::suspend_always {
public:
    explicit Seconds(double seconds) : _seconds(seconds) {}
    void await_suspend(detail::RoutineFrame frame) const;

private:
    double _seconds;
};

class RealSeconds : public std::suspend_always {
public:
    explicit RealSeconds(double seconds) : _seconds(seconds) {}
    void await_suspend(detail::RoutineFrame frame) const;

private:
    double _seconds;
};

/// Tests the condition once a frame, right before the routine would resume. Its error reaches the routine.
class Until {
public:
    explicit Until(std::function<bool()> condition);
    ~Until();

    bool await_ready() const noexcept { return false; }
    void await_suspend(detail::RoutineFrame frame);
    void await_resume() const;

private:
    friend class RoutineScheduler;

    bool IsOver();

    std::function<bool()> _condition;
    std::exception_ptr _error;
};

class While : public Until {
public:
    explicit While(std::function<bool()> condition);
};

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// False once the routine has ended in any way, also inside the call that started it.
    bool IsRunning() const;

    /// Ends the routine and its awaited children. One that stops itself runs on to its next wait.
    void Stop() const;

    /// Waits for the end or the stop of the routine, and passes its error on.
    Routine Join() const;
    Routine operator co_await() const { return Join(); }

    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineScheduler;

    explicit RoutineHandle(std::shared_ptr<detail::RoutineRun> run) : _run(std::move(run)) {}

    std::shared_ptr<detail::RoutineRun> _run;
};

}  // namespace engine

template <class... Parameters>
struct std::coroutine_traits<engine::Routine, Parameters...> {
    static_assert(engine::detail::OwnsItsParameters<Parameters...>,
                  "A routine takes its parameters by value (no references, pointers or views), and is a free "
                  "function or a member of an engine::Object, never a lambda.");
    using promise_type = engine::detail::RoutinePromise;
};
