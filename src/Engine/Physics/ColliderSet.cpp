/*
 * Keeps the enabled colliders in reusable slots and brings their shapes and places up to date only
 * when needed. Changes merely queue a slot, once, and the next search or step works through the
 * queue. A physics step must lie between `BeginStep`, which refreshes sweeps and listeners, and
 * `EndStep`, which turns the present poses into the starting ones.
 */
#include "Engine/Physics/ColliderSet.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ContactListener.h"

namespace engine {

int ColliderSet::Add(Collider& collider) {
    if (_freeSlots.empty()) {
        // A new slot goes through the free list too, so both cases share the code below. The count
        // is read before the entry is added and is thus its index.
        _freeSlots.push_back(SlotCount());
        _entries.emplace_back();
    }
    const int slot = _freeSlots.back();
    _freeSlots.pop_back();
    // The new serial tells this spell from earlier ones in the same slot. The fields not named
    // here start from their defaults, so the first step does not sweep.
    _entries[slot] = {.owner = collider.Owner(), .serial = ++_lastSerial, .collider = collider};
    NoteChange(slot);
    NoteComponentsChanged(slot);
    return slot;
}

void ColliderSet::Remove(int slot) {
    _grid.Remove(slot);
    // The slot may still stand in the queues. Clearing its flags makes them pass over it, or visit
    // it just once if it is taken again.
    _entries[slot] = {};
    _freeSlots.push_back(slot);
}

void ColliderSet::NoteChange(int slot) {
    if (!std::exchange(_entries[slot].isChanged, true)) {
        _changed.push_back(slot);
    }
}

void ColliderSet::NoteComponentsChanged(int slot) {
    if (!std::exchange(_entries[slot].areListenersStale, true)) {
        _staleListeners.push_back(slot);
    }
}

void ColliderSet::SkipSweep(int slot) {
    _entries[slot].isSwept = false;
    // The change also brings the entry into `_moved`, through which `EndStep` turns sweeping on
    // again.
    NoteChange(slot);
}

const std::vector<int>& ColliderSet::Near(const Bounds& bounds) {
    ApplyChanges();
    return _grid.Near(bounds);
}

const std::vector<int>& ColliderSet::Along(const Ray& ray, float length) {
    ApplyChanges();
    return _grid.Along(ray, length);
}

// Only the entries whose owners' components changed are visited: the rest would cost a read of each owner.
void ColliderSet::BeginStep() {
    ApplyChanges();
    for (const int slot : _staleListeners) {
        Entry& entry = _entries[slot];
        if (std::exchange(entry.areListenersStale, false) && entry.owner) {
            entry.listeners.clear();
            for (const Ref<IContactListener>& handler : entry.owner->GetAll<IContactListener>()) {
                entry.listeners.push_back({handler, handler.As<Component>()});
            }
        }
    }
    _staleListeners.clear();
}

void ColliderSet::EndStep() {
    // The others began the step where they end it, and are swept already: an enabling or a skipped sweep is
    // a change, which moves the entry.
    for (const int slot : _moved) {
        Entry& entry = _entries[slot];
        entry.sweep.from = entry.sweep.to;
        entry.isSwept = true;
        entry.isMoved = false;
    }
    _moved.clear();
}

void ColliderSet::ApplyChanges() {
    for (const int slot : _changed) {
        Entry& entry = _entries[slot];
        if (std::exchange(entry.isChanged, false)) {
            entry.sweep.to = entry.collider->GetShape();
            // Without a sweep, `from` is unset or lies before the jump, and bounds that included
            // it would stretch across the gap.
            entry.bounds = entry.isSwept ? entry.sweep.GetBounds() : entry.sweep.to.GetBounds();
            _grid.Place(slot, entry.bounds);
            if (!std::exchange(entry.isMoved, true)) {
                _moved.push_back(slot);
            }
        }
    }
    _changed.clear();
}

}  // namespace engine
