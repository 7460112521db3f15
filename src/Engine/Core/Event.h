#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "Engine/Core/Object.h"

namespace engine {

/// The list of listeners behind every `Event`, whatever its arguments.
class EventBase {
public:
    /// Ends every subscription of `owner`.
    void Unsubscribe(const Object* owner);

    /// Ends the latest subscription of `owner` with this method, if there is one.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(const Object* owner, Method method) {
        Remove(owner, KeyOf(method));
    }

    void Clear() { _listeners.reset(); }
    size_t ListenerCount() const;

protected:
    using Key = std::array<char, 2 * sizeof(void*)>;
    using Call = std::function<void(const void* arguments)>;

    template <class Listener>
    static Key KeyOf(const Listener& listener) {
        Key key{};
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            static_assert(sizeof(listener) <= sizeof(key));
            std::memcpy(key.data(), &listener, sizeof(listener));
        }
        return key;
    }

    void Add(const Watch& lifetime, const Key& key, Call call);
    void CallAll(const void* arguments, bool logErrors) const;

private:
    struct Listener {
        Watch lifetime;
        Key key;
        Call call;
    };

    void Remove(const Object* owner, const Key& key);
    std::vector<Listener>& Edit();

    std::shared_ptr<std::vector<Listener>> _listeners;  // shared with the raises under way, copied on change
};

/// A synchronous, re-entrant event. A raise runs a snapshot of the listeners in subscription order, and a
/// listener's error reaches the raiser. A subscription names its owner and ends with it.
///
/// A listener is a method of the owner or a lambda, and takes all of the arguments or none.
template <class... Args>
class Event : public EventBase {
public:
    template <class Owner, class Listener>
    void Subscribe(Owner* owner, Listener listener) {
        Listen(owner->GetWatch(), owner, std::move(listener));
    }

    /// For components, usually from `WhenEnabled`: the subscription also ends when the owner is disabled.
    template <class Owner, class Listener>
    void SubscribeWhileEnabled(Owner* owner, Listener listener) {
        Listen(owner->EnabledWatch(), owner, std::move(listener));
    }

    void Raise(Args... args) const {
        const Arguments arguments(args...);
        CallAll(&arguments, false);
    }

    /// Raises, but logs a listener's error and goes on with the next.
    void RaiseGuarded(Args... args) const {
        const Arguments arguments(args...);
        CallAll(&arguments, true);
    }

private:
    using Arguments = std::tuple<const Args&...>;

    template <class Owner, class Listener>
    void Listen(const Watch& lifetime, Owner* owner, Listener listener) {
        const Key key = KeyOf(listener);
        Add(lifetime, key, [owner, listener = std::move(listener)](const void* arguments) {
            const auto call = [&](const Args&... args) { Invoke(owner, listener, args...); };
            std::apply(call, *static_cast<const Arguments*>(arguments));
        });
    }

    template <class Owner, class Listener>
    static void Invoke(Owner* owner, const Listener& listener, const Args&... args) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            if constexpr (requires { (owner->*listener)(args...); }) {
                (owner->*listener)(args...);
            } else {
                (owner->*listener)();
            }
        } else if constexpr (requires { listener(args...); }) {
            listener(args...);
        } else {
            listener();
        }
    }
};

}  // namespace engine
