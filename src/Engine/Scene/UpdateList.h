#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Core/Log.h"

namespace engine {

class Component;

/// The components that get one per-frame hook, in the order they joined. It may change while it runs: one
/// that joins during a run waits for the next, one that leaves is skipped. The list holds no ownership, so
/// a component leaves it before it is freed.
template <class T = Component>
class UpdateList {
public:
    /// `slot` is where a member keeps its index in this list; it starts at `Unlisted`.
    UpdateList(void (T::*hook)(), int T::* slot) : _hook(hook), _slot(slot) {}

    static constexpr int Unlisted = -1;

    void Add(T& member) {
        if (member.*_slot == Unlisted) {
            member.*_slot = static_cast<int>(_members.size());
            _members.push_back(&member);
        }
    }

    void Remove(T& member) {
        if (member.*_slot >= 0) {
            _members[member.*_slot] = nullptr;
            member.*_slot = Unlisted;
            ++_holes;
        }
    }

    /// For a member that does not override the hook: it never joins again.
    void RemoveForGood(T& member) {
        Remove(member);
        member.*_slot = NeverListed;
    }

    /// Runs the hook of each member in order. An error in one is logged and the others still run.
    void Run() {
        // Closing the holes renumbers the members after them, a write to each, so it waits until the
        // holes are as many as the members.
        if (_holes * 2 > _members.size()) {
            Compact();
        }
        for (size_t i = 0, count = _members.size(); i < count; ++i) {
            // The members lie all over the heap, and a call first reads the member's own line: ask for the
            // line of one a few places on, so that it arrives while the hooks before it run. A prefetch
            // never faults, on a hole's null either.
            if (i + FetchAhead < count) {
                __builtin_prefetch(_members[i + FetchAhead]);
            }
            if (T* member = _members[i]) {
                Guarded([&] { (member->*_hook)(); });
            }
        }
    }

private:
    static constexpr int NeverListed = -2;
    static constexpr size_t FetchAhead = 4;

    void Compact() {
        std::erase(_members, nullptr);
        _holes = 0;
        for (size_t i = 0; i < _members.size(); ++i) {
            _members[i]->*_slot = static_cast<int>(i);
        }
    }

    void (T::*_hook)();
    int T::* _slot;
    std::vector<T*> _members;  // null where one has left
    size_t _holes = 0;
};

}  // namespace engine
