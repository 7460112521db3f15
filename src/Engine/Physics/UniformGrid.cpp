/*
 * Files item numbers in lists by the one-unit x and z cells that their bounds cover, ignoring
 * height, and gathers candidates for a region or a ray. `Place` and `Remove` keep `_covered` in
 * step with the lists, so that an item can later be taken out of just those it was put in.
 * Searches read `_vast` and then the buckets they cross, or turn to `_covered` when the region is
 * too large. A search number stamped on each item keeps one that lies in several buckets from
 * being named twice.
 */
#include "Engine/Physics/UniformGrid.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int MaxFiledCells = 400;

// -2.5 truncates to -2, which is greater, so the cell is -3.
int CellOf(float coordinate) {
    constexpr float Limit = 1e6f;
    // Written so that a NaN lands in a cell too.
    const float clamped = coordinate > -Limit ? std::min(coordinate, Limit) : -Limit;
    // Rounded down without a call to the library: within the limit, the truncation is exact as an int and
    // back as a float.
    const int truncated = static_cast<int>(clamped);
    return static_cast<float>(truncated) > clamped ? truncated - 1 : truncated;
}

}  // namespace

UniformGrid::Cells UniformGrid::Cells::Under(const Bounds& bounds) {
    return {{CellOf(bounds.min.x), CellOf(bounds.min.z)}, {CellOf(bounds.max.x), CellOf(bounds.max.z)}};
}

// A side over 64 cells would wrap onto the same bucket twice. Of the rest, 20 by 20 cells are
// still filed, but 21 by 20 are not. The sides are tested first, which keeps the product small.
bool UniformGrid::Cells::IsVast() const {
    const glm::ivec2 size = last - first + 1;
    return size.x > Side || size.y > Side || (size.x > 0 && size.y > 0 && size.x * size.y > MaxFiledCells);
}

UniformGrid::UniformGrid() : _buckets(Side * Side) {}

template <class Action>
void UniformGrid::ForEachBucket(const Cells& cells, Action action) {
    if (cells.IsVast()) {
        action(_vast);
        return;
    }
    for (int z = cells.first.y; z <= cells.last.y; ++z) {
        for (int x = cells.first.x; x <= cells.last.x; ++x) {
            action(Bucket(x, z));
        }
    }
}

void UniformGrid::Place(int item, const Bounds& bounds) {
    if (item >= std::ssize(_covered)) {
        _covered.resize(item + 1);
        _lastFoundBy.resize(item + 1);
    }
    const Cells cells = Cells::Under(bounds);
    // Vast items can stay out of `_used`, since `Along` collects them before it clips the ray.
    if (!cells.IsVast()) {
        _used = _used.Including(bounds);
    }
    // Movement within the same cells leaves the lists alone. Otherwise `Remove` must run while
    // `_covered` still holds the old cells.
    if (cells != _covered[item]) {
        Remove(item);
        ForEachBucket(cells, [item](std::vector<int>& bucket) { bucket.push_back(item); });
        _covered[item] = cells;
    }
}

void UniformGrid::Remove(int item) {
    if (item < std::ssize(_covered)) {
        ForEachBucket(_covered[item], [item](std::vector<int>& bucket) { std::erase(bucket, item); });
        _covered[item] = {};
    }
}

const std::vector<int>& UniformGrid::Near(const Bounds& bounds) {
    _found.clear();
    ForEachNear(bounds, [this](int item) { _found.push_back(item); });
    return _found;
}

const std::vector<int>* UniformGrid::FirstList(const Bounds& bounds, Cursor& cursor) {
    const Cells cells = Cells::Under(bounds);
    if (cells.IsVast()) {
        // An empty cursor makes `NextList` end the search after this one list, which already
        // includes the vast items.
        cursor = {};
        return &Everything();
    }
    cursor = {cells, cells.first};
    return &_vast;
}

const std::vector<int>& UniformGrid::Along(const Ray& ray, float length) {
    constexpr float Slack = 1e-3f;  // against rounding at the cells' borders
    BeginSearch();
    const auto crossing = _used.Expanded(Slack).Cross(ray);
    if (!crossing || crossing->enter > length) {
        return _found;
    }
    const Vec3 start = ray.At(std::max(crossing->enter, 0.f));
    const Vec3 end = ray.At(std::min(crossing->leave, length));
    const Cells span = Cells::Under(Bounds{glm::min(start, end), glm::max(start, end)}.Expanded(Slack));
    if (span.last.x - span.first.x > Side || span.last.y - span.first.y > Side) {
        return Everything();
    }
    for (int z = span.first.y; z <= span.last.y; ++z) {
        int firstX = span.first.x;
        int lastX = span.last.x;
        if (start.z != end.z) {
            const auto xAt = [&](float border) {
                return start.x +
                       (end.x - start.x) * std::clamp((border - start.z) / (end.z - start.z), 0.f, 1.f);
            };
            // Only the stretch of the ray within this row counts. From (0.5, 0.5) to (4.5, 2.5) in
            // x and z, row 1 runs from x 1.5 to 3.5, so cells 1 to 3 are read instead of 0 to 4.
            const float near = xAt(static_cast<float>(z) - Slack);
            const float far = xAt(static_cast<float>(z + 1) + Slack);
            firstX = CellOf(std::min(near, far) - Slack);
            lastX = CellOf(std::max(near, far) + Slack);
        }
        for (int x = firstX; x <= lastX; ++x) {
            Collect(Bucket(x, z));
        }
    }
    return _found;
}

void UniformGrid::BeginSearch() {
    // A new number outdates every stamp at once, so none need clearing.
    ++_search;
    _found.clear();
    Collect(_vast);
}

void UniformGrid::Collect(const std::vector<int>& bucket) {
    for (const int item : bucket) {
        if (_lastFoundBy[item] != _search) {
            _lastFoundBy[item] = _search;
            _found.push_back(item);
        }
    }
}

const std::vector<int>& UniformGrid::Everything() {
    _everything.clear();
    for (int item = 0; item < std::ssize(_covered); ++item) {
        if (!_covered[item].IsEmpty()) {
            _everything.push_back(item);
        }
    }
    return _everything;
}

}  // namespace engine
