#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace ui {

class Container;

/// Remembers which layouts are out of date and rebuilds them once a frame, outermost first. Those in a hidden
/// container wait until it is shown.
class LayoutQueue final : public engine::Object {
public:
    LayoutQueue();

    /// Queues the outermost layout that the object is a part of.
    void Add(engine::SceneObject& object);

    /// Rebuilds now, hidden or not, whatever is queued around or under the object.
    void FlushAround(const engine::SceneObject& object);

    /// How many rebuilds there have been. It stands still while screens are hidden or unchanged.
    std::int64_t RebuildCount() const { return _rebuildCount; }

private:
    struct Entry {
        engine::Ref<engine::SceneObject> root;
        engine::Ref<Container> hiddenBy;  // as last seen, which spares the search
    };

    static bool IsHidden(Entry& entry);
    void FlushShown();
    template <class IsDue>
    void Flush(IsDue isDue);
    void Rebuild(engine::SceneObject& root);

    std::vector<Entry> _entries;
    std::unordered_set<engine::Ref<engine::SceneObject>> _queued;
    std::int64_t _rebuildCount = 0;
};

}  // namespace ui
