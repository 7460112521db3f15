#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Core/Log.h"

namespace engine {

class Component;

/// The components that get one per-frame hook, in the order they joined. It may change while it runs: one
/// that joins during a run waits for the next, one that leaves is skipped. A member whose hook has nothing
/// to do for a while may rest: it keeps its place, and the list skips it without reading it until it wakes.
/// The list holds no ownership, so a component leaves it before it is freed.
template <class T = Component>
class UpdateList {
public:
    /// `slot` is where a member keeps its index in this list; it starts at `Unlisted`.
    UpdateList(void (T::*hook)(), int T::* slot) : _hook(hook), _slot(slot) {}

    static constexpr int Unlisted = -1;

    /// Joins awake.
    void Add(T& member) {
        if (member.*_slot == Unlisted) {
            const size_t index = _members.size();
            member.*_slot = static_cast<int>(index);
            _members.push_back(&member);
            if (index % WordBits == 0) {
                _awake.push_back(0);
            }
            _awake[index / WordBits] |= BitOf(index);
        }
    }

    void Remove(T& member) {
        if (member.*_slot >= 0) {
            const auto index = static_cast<size_t>(member.*_slot);
            _members[index] = nullptr;
            _awake[index / WordBits] &= ~BitOf(index);
            member.*_slot = Unlisted;
            ++_holes;
        }
    }

    /// For a member that does not override the hook: it never joins again.
    void RemoveForGood(T& member) {
        Remove(member);
        member.*_slot = NeverListed;
    }

    /// Skips a listed member until it wakes. Resting changes nothing else: a member that rests and wakes
    /// later in the same run is called in its place, as if it had not rested.
    void Rest(T& member) {
        if (member.*_slot >= 0) {
            const auto index = static_cast<size_t>(member.*_slot);
            _awake[index / WordBits] &= ~BitOf(index);
        }
    }

    /// Takes a resting member back; one that is awake or not listed stays as it is.
    void Wake(T& member) {
        if (member.*_slot >= 0) {
            const auto index = static_cast<size_t>(member.*_slot);
            _awake[index / WordBits] |= BitOf(index);
        }
    }

    /// Runs the hook of each member that is awake, in order. An error in one is logged and the others still
    /// run.
    void Run() {
        // Closing the holes renumbers the members after them, a write to each, so it waits until the
        // holes are as many as the members.
        if (_holes * 2 > _members.size()) {
            Compact();
        }
        const size_t count = _members.size();
        // The members lie all over the heap, and a call first reads the member's own line: ask for the line
        // of one a few places on, so that it arrives while the hooks before it run.
        Cursor ahead(*this, count);
        for (size_t i = 0; i < FetchAhead; ++i) {
            ahead.Next();
        }
        for (size_t word = 0; word * WordBits < count; ++word) {
            // The word is read again after each call, which may rest, wake or remove the others.
            uint64_t toCome = ToCome(word, count);
            while (const uint64_t bits = _awake[word] & toCome) {
                const int bit = std::countr_zero(bits);
                toCome &= ~uint64_t{0} << bit << 1;
                __builtin_prefetch(ahead.Next());  // a prefetch never faults, on null either
                T* member = _members[word * WordBits + static_cast<size_t>(bit)];
                Guarded([&] { (member->*_hook)(); });
            }
        }
    }

private:
    static constexpr int NeverListed = -2;
    static constexpr size_t FetchAhead = 4;
    static constexpr size_t WordBits = 64;

    static uint64_t BitOf(size_t index) { return uint64_t{1} << (index % WordBits); }

    /// The bits of the members of `word` among the first `count`: a run passes those that join during it.
    static uint64_t ToCome(size_t word, size_t count) {
        return count - word * WordBits >= WordBits ? ~uint64_t{0} : BitOf(count - word * WordBits) - 1;
    }

    /// Walks the awake members as they were when it reached their word, for the prefetch alone.
    class Cursor {
    public:
        Cursor(const UpdateList& list, size_t count) : _list(list), _count(count) {}

        /// Null at the end.
        T* Next() {
            while (_bits == 0) {
                if (++_word * WordBits >= _count) {
                    _word = _count;  // and stays past the end
                    return nullptr;
                }
                _bits = _list._awake[_word] & ToCome(_word, _count);
            }
            const auto bit = static_cast<size_t>(std::countr_zero(_bits));
            _bits &= _bits - 1;
            return _list._members[_word * WordBits + bit];
        }

    private:
        const UpdateList& _list;
        size_t _count;
        size_t _word = SIZE_MAX;  // before the first
        uint64_t _bits = 0;
    };

    void Compact() {
        std::vector<uint64_t> awake;
        size_t kept = 0;
        for (size_t i = 0; i < _members.size(); ++i) {
            if (T* member = _members[i]) {
                if (kept % WordBits == 0) {
                    awake.push_back(0);
                }
                if ((_awake[i / WordBits] & BitOf(i)) != 0) {
                    awake.back() |= BitOf(kept);
                }
                member->*_slot = static_cast<int>(kept);
                _members[kept++] = member;
            }
        }
        _members.resize(kept);
        _awake = std::move(awake);
        _holes = 0;
    }

    void (T::*_hook)();
    int T::* _slot;
    std::vector<T*> _members;      // null where one has left
    std::vector<uint64_t> _awake;  // a bit for each member, set while it is listed and awake
    size_t _holes = 0;
};

}  // namespace engine
