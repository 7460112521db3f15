#include "Engine/Physics/Sweep.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

using Point = glm::dvec3;

constexpr double TouchingGap = 1e-4;
constexpr int MaxIterations = 32;
constexpr float DeformationPerSlice = 0.2f;
constexpr float MaxSlices = 64;

/// Up to four points whose hull closes in on the origin.
class Simplex {
public:
    /// Adds a point, keeps only the face nearest to the origin, and returns the nearest point of that face.
    Point Add(Point added) {
        Point nearest = added;
        unsigned nearestFace = 0;  // the points that join `added` in it, one bit each
        for (unsigned face = 1; face < 1u << _count; ++face) {
            const std::optional<Point> foot = FootOfOrigin(face, added);
            if (foot && glm::dot(*foot, *foot) < glm::dot(nearest, nearest)) {
                nearest = *foot;
                nearestFace = face;
            }
        }
        Keep(nearestFace);
        _points[_count++] = added;
        return nearest;
    }

    bool EnclosesOrigin() const { return _count == 4; }

private:
    void Keep(unsigned face) {
        int kept = 0;
        for (int i = 0; i < _count; ++i) {
            if (face >> i & 1) {
                _points[kept++] = _points[i];
            }
        }
        _count = kept;
    }

    /// The origin projected on the face made of the chosen points and `tip`, if it falls inside that face.
    std::optional<Point> FootOfOrigin(unsigned face, Point tip) const {
        glm::dmat3 edges(0);
        int count = 0;
        for (int i = 0; i < _count; ++i) {
            if (face >> i & 1) {
                edges[count++] = _points[i] - tip;
            }
        }
        glm::dmat3 products = glm::transpose(edges) * edges;
        for (int unused = count; unused < 3; ++unused) {
            products[unused][unused] = 1;
        }
        const bool isFlat =
            glm::determinant(products) <= 1e-14 * products[0][0] * products[1][1] * products[2][2];
        if (isFlat) {
            return std::nullopt;
        }
        const Point weights = glm::inverse(products) * (-tip * edges);
        if (std::min({weights.x, weights.y, weights.z}) < 0 || weights.x + weights.y + weights.z > 1) {
            return std::nullopt;
        }
        return tip + edges * weights;
    }

    std::array<Point, 4> _points{};
    int _count = 0;
};

/// The shortest vector from the core of `second` to that of `first` displaced by `offset`, or zero where they
/// overlap. This is the Gilbert-Johnson-Keerthi algorithm.
Point CoreSeparation(const Shape& first, Point offset, const Shape& second) {
    const auto farthest = [&](Vec3 direction) {
        return Point(first.Support(direction)) + offset - Point(second.Support(-direction));
    };
    Simplex simplex;
    Point nearest = simplex.Add(farthest(second.Anchor() - first.Anchor()));
    for (int i = 0; i < MaxIterations; ++i) {
        const double distance = glm::length(nearest);
        if (distance < TouchingGap || simplex.EnclosesOrigin()) {
            return Point(0);
        }
        const Point next = farthest(-nearest / distance);
        if (distance - glm::dot(next, nearest) / distance < TouchingGap / 100) {
            break;
        }
        const Point nearer = simplex.Add(next);
        if (glm::length(nearer) >= distance) {
            break;
        }
        nearest = nearer;
    }
    return nearest;
}

/// Whether each end of one capsule's core lies within the margins of each end of the other's. The search
/// below would then surely find them touching: every gap that it measures runs to a point of the hull of the
/// cores' differences, and no such point lies farther out than the hull's corners.
bool AreWithinMargins(const Shape& first, const Shape& second) {
    const std::optional<std::array<Vec3, 2>> firstEnds = first.CoreEnds();
    const std::optional<std::array<Vec3, 2>> secondEnds = second.CoreEnds();
    if (!firstEnds || !secondEnds) {
        return false;
    }
    const double reach = static_cast<double>(first.Margin()) + static_cast<double>(second.Margin());
    return std::ranges::all_of(*firstEnds, [&](Vec3 end) {
        return std::ranges::all_of(*secondEnds, [&](Vec3 otherEnd) {
            const Point corner = Point(end) - Point(otherEnd);
            return glm::dot(corner, corner) <= reach * reach;
        });
    });
}

}  // namespace

Bounds Sweep::GetBounds() const {
    return from.GetBounds().Including(to.GetBounds()).Expanded(from.DeformationTo(to) / 2);
}

std::optional<float> Sweep::FirstTouch(const Sweep& other) const {
    // Straight motion is solved exactly. Turning and growing are followed in slices.
    const float deformation = from.DeformationTo(to) + other.from.DeformationTo(other.to);
    const float slices = std::clamp(std::ceil(deformation / DeformationPerSlice), 1.f, MaxSlices);
    const Vec3 motion = (to.Anchor() - from.Anchor()) - (other.to.Anchor() - other.from.Anchor());
    for (float slice = 0; slice < slices; ++slice) {
        const float end = (slice + 1) / slices;
        const Shape target = other.from.BlendedTo(other.to, end);
        if (const auto time = TimeOfArrival(from.BlendedTo(to, end), motion / slices, target)) {
            return (slice + *time) / slices;
        }
    }
    return std::nullopt;
}

bool Touches(const Shape& first, const Shape& second) {
    if (AreWithinMargins(first, second)) {
        return true;
    }
    return TimeOfArrival(first, Vec3(0), second).has_value();
}

std::optional<float> TimeOfArrival(const Shape& moved, Vec3 motion, const Shape& target) {
    // Convex shapes cannot meet before the gap between them closes at its present rate, so that much is
    // skipped.
    double time = 0;
    for (int i = 0; i < MaxIterations && time <= 1; ++i) {
        const Point separation = CoreSeparation(moved, Point(motion) * (time - 1), target);
        const double distance = glm::length(separation);
        const double gap = distance - moved.Margin() - target.Margin();
        if (gap <= TouchingGap) {
            return static_cast<float>(time);
        }
        const double closingRate = -glm::dot(Point(motion), separation) / distance;
        if (closingRate <= 0) {
            break;
        }
        time += (gap - TouchingGap / 2) / closingRate;
    }
    return std::nullopt;
}

}  // namespace engine
