/*
 * Clips a ray against the box axis by axis, keeping the latest entry and the earliest exit.
 */
#include "Engine/Physics/Bounds.h"

#include <algorithm>
#include <limits>

namespace engine {

std::optional<Bounds::Crossing> Bounds::Cross(const Ray& ray) const {
    Crossing crossing{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = min[axis] - ray.origin[axis];
        const float toMax = max[axis] - ray.origin[axis];
        const float pace = ray.direction[axis];
        // A ray level with this pair of faces never crosses them, so it misses only if it starts
        // outside them.
        if (pace != 0) {
            // With faces at 2 and 4, origin 0 and pace 2, it enters at 1 and leaves at 2.
            crossing.enter = std::max(crossing.enter, (pace > 0 ? toMin : toMax) / pace);
            crossing.leave = std::min(crossing.leave, (pace > 0 ? toMax : toMin) / pace);
        } else if (toMin > 0 || toMax < 0) {
            return std::nullopt;
        }
    }
    if (crossing.enter > crossing.leave || crossing.leave < 0) {
        return std::nullopt;
    }
    return crossing;
}

}  // namespace engine
