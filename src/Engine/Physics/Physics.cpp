/*
 * Answers sphere and ray queries in two stages. The `ColliderSet` first applies pending moves and
 * names candidates by place, then `Ranking` measures their real shapes, sorts them and cuts the
 * list to the buffer's length. The lists of both stages are shared and overwritten by the next
 * query, so the results are copied into the caller's buffer before returning.
 */
#include "Engine/Physics/Physics.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Registry.h"
#include "Engine/Physics/ColliderSet.h"

namespace engine {
namespace {

/// Puts what a query finds in order. There is one for all queries, so that they do not allocate.
class Ranking {
public:
    // Good only until the set changes: adding a collider may move the entries, and removing one
    // clears its entry.
    struct Found {
        float distance;
        const ColliderSet::Entry* entry;
    };

    /// The nearest `limit` of the candidates on `layers` for which `measure` gives a distance.
    template <class Measure>
    std::span<const Found> Nearest(const std::vector<int>& candidates, LayerMask layers, size_t limit,
                                   Measure measure) {
        const ColliderSet& colliders = Single<ColliderSet>();
        _found.clear();
        for (const int slot : candidates) {
            const ColliderSet::Entry& entry = colliders[slot];
            if (layers.Contains(entry.owner->Layer())) {
                // Measures the present pose alone, not the sweep that the entry's bounds may
                // cover.
                if (const std::optional<float> distance = measure(entry.sweep.to)) {
                    _found.push_back({*distance, &entry});
                }
            }
        }
        // The sort may reorder equal elements, so the serial is needed to put equally near ones in
        // the order of enabling.
        std::ranges::sort(_found, [](const Found& a, const Found& b) {
            return a.distance != b.distance ? a.distance < b.distance : a.entry->serial < b.entry->serial;
        });
        // With three found and a limit of 2, the farthest drops out; a limit of 0 gives an empty
        // span.
        return std::span(_found).first(std::min(limit, _found.size()));
    }

private:
    std::vector<Found> _found;
};

}  // namespace

std::span<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> buffer,
                                                LayerMask layers) {
    // The box round the ball also takes in its corners, so the exact distance is tested next.
    const std::vector<int>& candidates = Single<ColliderSet>().Near(Bounds::Around(center, Vec3(radius)));
    const auto found = Single<Ranking>().Nearest(candidates, layers, buffer.size(), [&](const Shape& shape) {
        // A centre inside the shape is its own closest point, so the distance is 0 and that
        // collider ranks first.
        const float distance = glm::distance(shape.ClosestPoint(center), center);
        return distance <= radius ? std::optional(distance) : std::nullopt;
    });
    for (size_t i = 0; i < found.size(); ++i) {
        buffer[i] = found[i].entry->collider;
    }
    return buffer.first(found.size());
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    RayHit hit;
    // A buffer of one makes the ranking keep just the nearest hit.
    return RaycastAll(ray, {&hit, 1}, maxDistance, layers).empty() ? std::nullopt : std::optional(hit);
}

std::span<RayHit> Physics::RaycastAll(const Ray& ray, std::span<RayHit> buffer, float maxDistance,
                                      LayerMask layers) {
    // At unit length, the ray's parameter is a distance in the world and can be compared with
    // `maxDistance`.
    const Ray unitRay{ray.origin, Normalized(ray.direction)};
    if (unitRay.direction == Vec3(0)) {
        return {};
    }
    const std::vector<int>& candidates = Single<ColliderSet>().Along(unitRay, maxDistance);
    const auto found = Single<Ranking>().Nearest(candidates, layers, buffer.size(), [&](const Shape& shape) {
        return shape.Raycast(unitRay, maxDistance);
    });
    for (size_t i = 0; i < found.size(); ++i) {
        buffer[i] = {found[i].entry->collider, unitRay.At(found[i].distance), found[i].distance};
    }
    return buffer.first(found.size());
}

}  // namespace engine
