#pragma once

#include "Engine/Core/Event.h"

namespace engine {

/// Where an outside service sends its answer: `{this, &Loader::OnLoaded}` or `{this, [this] { ... }}`. Like a
/// subscription it names its owner, and is dropped if the owner has gone by then.
template <class... Args>
class Reply {
public:
    Reply() = default;

    template <class Owner, class Listener>
    Reply(Owner* owner, Listener listener) {
        _event.Subscribe(owner, std::move(listener));
    }

    /// The listener's error is logged and never reaches the service.
    void Send(Args... args) const { _event.RaiseGuarded(args...); }

private:
    Event<Args...> _event;
};

}  // namespace engine
