/*
 * Keeps the singles in two lists: `_slots` finds an object by its type's number, while `_entries`
 * owns it.
 */
#include "Engine/Core/Registry.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/TypeName.h"

namespace engine {

Registry::Registry() {
    if (_current) {
        throw InvalidOperationError("Only one game can run in a process at a time.");
    }
    _current = this;
}

Registry::~Registry() {
    // A destructor may ask for another single, which then joins the end of the list.
    while (!_entries.empty()) {
        // Moved out first, so the registry's share is let go only at the end of this pass, when
        // both lists are consistent again.
        const Entry last = std::move(_entries.back());
        _entries.pop_back();
        _slots[last.slot] = nullptr;
    }
    _current = nullptr;
}

void Registry::ThrowMissing(const std::type_info& type) {
    throw InvalidOperationError("No " + QualifiedTypeName(type) + " has been set up.");
}

size_t Registry::NextSlot() {
    static size_t next = 0;
    return next++;
}

void* Registry::Store(size_t slot, std::shared_ptr<void> value) {
    _slots.resize(std::max(_slots.size(), slot + 1));
    _slots[slot] = value.get();
    // A second value for a slot takes over the lookup, but the first stays owned until the
    // registry ends.
    _entries.push_back({slot, std::move(value)});
    return _slots[slot];
}

}  // namespace engine
