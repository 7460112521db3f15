#pragma once

#include <algorithm>

#include <glm/glm.hpp>

namespace engine {

/// The point of a segment that is closest to `point`, in two or three dimensions.
template <class Vector>
Vector ClosestOnSegment(Vector start, Vector end, Vector point) {
    const Vector segment = end - start;
    const float lengthSquared = glm::dot(segment, segment);
    if (lengthSquared == 0) {
        return start;
    }
    return start + segment * std::clamp(glm::dot(point - start, segment) / lengthSquared, 0.f, 1.f);
}

}  // namespace engine
