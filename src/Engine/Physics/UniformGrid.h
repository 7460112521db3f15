#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Physics/Bounds.h"

namespace engine {

/// Finds the items near a place, by filing them under the square cells of ground that they cover.
/// Items are small indexes chosen by the owner. A search names each candidate once, may name some that are
/// not near, and its answer lasts until the next search.
class UniformGrid {
public:
    UniformGrid();

    /// Adds an item or moves it.
    void Place(int item, const Bounds& bounds);
    void Remove(int item);

    const std::vector<int>& Near(const Bounds& bounds);
    const std::vector<int>& Along(const Ray& ray, float length);
    /// Calls `visit(item)` for the items that `Near` would name, in the same order, without listing them.
    /// It counts as a search, and `visit` must neither change the grid nor search it.
    template <class Visit>
    void ForEachNear(const Bounds& bounds, Visit visit);

private:
    static constexpr int Side = 64;  // cells of one world unit; a power of two

    /// A rectangle of cells, both ends included.
    struct Cells {
        glm::ivec2 first{0};
        glm::ivec2 last{-1};

        static Cells Under(const Bounds& bounds);
        bool IsEmpty() const { return last.x < first.x; }
        bool IsVast() const;
        bool operator==(const Cells&) const = default;
    };

    std::vector<int>& Bucket(int x, int z);
    template <class Action>
    void ForEachBucket(const Cells& cells, Action action);

    /// How far a search has gone through the lists of the items near a place.
    struct Cursor {
        Cells cells;  // still to be searched, from `next` on
        glm::ivec2 next{0};
    };

    /// The lists of the items near a place, one by one, in the order of searching; then null.
    const std::vector<int>* FirstList(const Bounds& bounds, Cursor& cursor);
    const std::vector<int>* NextList(Cursor& cursor);

    void BeginSearch();
    void Collect(const std::vector<int>& bucket);
    const std::vector<int>& Everything();

    std::vector<std::vector<int>> _buckets;   // wraps round, so the world needs no edge
    std::vector<int> _vast;                   // items too large to file, named by every search
    std::vector<Cells> _covered;              // by item
    std::vector<std::uint64_t> _lastFoundBy;  // by item
    std::uint64_t _search = 0;
    std::vector<int> _found;
    std::vector<int> _everything;
    Bounds _used;  // holds everything ever filed, and so cuts endless rays short
};

// These two are inline, as a search takes a few lists of a few items each.

inline std::vector<int>& UniformGrid::Bucket(int x, int z) {
    return _buckets[(z & (Side - 1)) * Side + (x & (Side - 1))];
}

inline const std::vector<int>* UniformGrid::NextList(Cursor& cursor) {
    if (cursor.cells.IsEmpty() || cursor.next.y > cursor.cells.last.y) {
        return nullptr;
    }
    std::vector<int>* bucket = &Bucket(cursor.next.x, cursor.next.y);
    if (++cursor.next.x > cursor.cells.last.x) {
        cursor.next = {cursor.cells.first.x, cursor.next.y + 1};
    }
    return bucket;
}

template <class Visit>
void UniformGrid::ForEachNear(const Bounds& bounds, Visit visit) {
    // Held in locals, as `visit` cannot change them but the compiler cannot tell.
    const std::uint64_t search = ++_search;
    std::uint64_t* const lastFoundBy = _lastFoundBy.data();
    Cursor cursor;
    for (const std::vector<int>* list = FirstList(bounds, cursor); list; list = NextList(cursor)) {
        for (const int item : *list) {
            if (lastFoundBy[item] != search) {
                lastFoundBy[item] = search;
                visit(item);
            }
        }
    }
}

}  // namespace engine
