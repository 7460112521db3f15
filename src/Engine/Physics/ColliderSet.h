#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Physics/Sweep.h"
#include "Engine/Physics/UniformGrid.h"

namespace engine {

class Collider;
class IContactListener;
class Component;
class SceneObject;

/// The enabled colliders with their shapes, filed by place. It serves `Physics` and the `ContactTracker`.
/// A move is only noted; the shape is worked out again when someone next looks.
class ColliderSet {
public:
    struct Listener {
        Ref<IContactListener> handler;
        Ref<Component> component;  // the same, found once
    };

    // What every step reads of each entry fills the first cache line, and the sweep comes last.
    struct alignas(64) Entry {
        Ref<SceneObject> owner;
        std::vector<Listener> listeners;  // among the owner's components, found at the step after a change
        std::uint64_t serial = 0;         // rises with each enabling; 0 in a free slot
        Bounds bounds;                    // of the sweep
        bool isSwept = false;             // false from an enabling or a jump until the next step
        bool isChanged = false;
        bool isMoved = false;  // worked out anew since the last step, so its sweep may not rest
        bool areListenersStale = false;
        Ref<Collider> collider;
        Sweep sweep;  // from the last physics step to now
    };

    /// Returns the collider's slot, which is used again after its removal.
    int Add(Collider& collider);
    void Remove(int slot);
    void NoteChange(int slot);
    /// The owner's components changed, so the next step looks for the listeners again.
    void NoteComponentsChanged(int slot);
    void SkipSweep(int slot);

    int SlotCount() const { return static_cast<int>(_entries.size()); }
    const Entry& operator[](int slot) const { return _entries[slot]; }

    /// The slots of the colliders that may be there. The list lasts until the next search.
    const std::vector<int>& Near(const Bounds& bounds);
    const std::vector<int>& Along(const Ray& ray, float length);
    /// Calls `visit(slot)` for the slots that `Near` would name. `visit` must neither change nor search the
    /// set.
    template <class Visit>
    void ForEachNear(const Bounds& bounds, Visit visit) {
        ApplyChanges();
        _grid.ForEachNear(bounds, visit);
    }

    /// Brings every entry up to date for a physics step.
    void BeginStep();
    /// Makes the present poses the start of the next sweeps.
    void EndStep();

private:
    void ApplyChanges();

    std::vector<Entry> _entries;
    std::vector<int> _freeSlots;
    std::vector<int> _changed;
    std::vector<int> _moved;           // the entries that are `isMoved`, and perhaps some since freed
    std::vector<int> _staleListeners;  // the entries that are `areListenersStale`, and perhaps some freed
    std::uint64_t _lastSerial = 0;
    UniformGrid _grid;
};

}  // namespace engine
