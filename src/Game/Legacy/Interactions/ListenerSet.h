#pragma once

#include <vector>

#include "Engine/Core/Checked.h"
#include "Engine/Core/Ref.h"

namespace legacy {

/// Listeners of one kind, each at most once. One that has been destroyed is passed over.
template <class Listener>
class ListenerSet {
public:
    void Add(engine::Ref<Listener> listener) {
        if (!engine::Contains(_listeners, listener)) {
            _listeners.push_back(listener);
        }
    }

    void Remove(engine::Ref<Listener> listener) { engine::RemoveFirst(_listeners, listener); }

    template <class Call>
    void ForEach(Call call) const {
        for (const engine::Ref<Listener>& listener : std::vector(_listeners)) {
            if (listener) {
                call(*listener);
            }
        }
    }

private:
    std::vector<engine::Ref<Listener>> _listeners;
};

}  // namespace legacy
