#include "Engine/Core/Event.h"

#include <algorithm>
#include <bit>

#include "Engine/Core/Log.h"

namespace engine {

void EventBase::Unsubscribe(const Object* owner) {
    std::erase_if(Edit(), [owner](const Listener& listener) { return listener.lifetime.Get() == owner; });
}

size_t EventBase::ListenerCount() const {
    const auto lives = [](const Listener& listener) { return listener.lifetime.Get() != nullptr; };
    return _listeners ? std::ranges::count_if(*_listeners, lives) : 0;
}

void EventBase::Add(const Watch& lifetime, const Key& key, Call call) {
    std::vector<Listener>& listeners = Edit();
    // Ended subscriptions are swept out whenever the list reaches a power of two, not on every change: an
    // event with hundreds of listeners that come and go would otherwise visit them all each time.
    if (std::has_single_bit(listeners.size())) {
        std::erase_if(listeners, [](const Listener& listener) { return !listener.lifetime.Get(); });
    }
    listeners.push_back({lifetime, key, std::move(call)});
}

void EventBase::Remove(const Object* owner, const Key& key) {
    std::vector<Listener>& listeners = Edit();
    const auto found = std::find_if(listeners.rbegin(), listeners.rend(), [&](const Listener& listener) {
        return listener.lifetime.Get() == owner && listener.key == key;
    });
    if (found != listeners.rend()) {
        listeners.erase(std::next(found).base());
    }
}

void EventBase::CallAll(const void* arguments, bool logErrors) const {
    // A listener may destroy the event itself, so only the snapshot is touched from here on.
    const auto snapshot = _listeners;
    if (!snapshot) {
        return;
    }
    for (const Listener& listener : *snapshot) {
        Object* owner = listener.lifetime.Get();
        if (!owner) {
            continue;
        }
        const auto keptAlive = owner->weak_from_this().lock();
        if (logErrors) {
            Guarded([&] { listener.call(arguments); });
        } else {
            listener.call(arguments);
        }
    }
}

std::vector<EventBase::Listener>& EventBase::Edit() {
    if (!_listeners) {
        _listeners = std::make_shared<std::vector<Listener>>();
    } else if (_listeners.use_count() > 1) {
        _listeners = std::make_shared<std::vector<Listener>>(*_listeners);
    }
    return *_listeners;
}

}  // namespace engine
