#include "Engine/Physics/Sweep.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {
namespace {

using Point = glm::dvec3;

constexpr double TouchingGap = 1e-4;
// Ten times the touching gap: more than rounding and the search's own tolerance of 1e-6 can add up to, and
// less than a sliver of any collider. A gap that plainly lies beyond it either way needs no search.
constexpr double PlainBand = 1e-3;
constexpr int MaxIterations = 32;
constexpr float DeformationPerSlice = 0.2f;
constexpr float MaxSlices = 64;

/// The inverse of a symmetric matrix as `glm::inverse` works it out, entry for entry, but for the three that
/// mirror others across the diagonal: theirs are the same products in another order, and so the same values.
glm::dmat3 SymmetricInverse(const glm::dmat3& m) {
    const double oneOverDeterminant = 1. / (+m[0][0] * (m[1][1] * m[2][2] - m[2][1] * m[1][2]) -
                                            m[1][0] * (m[0][1] * m[2][2] - m[2][1] * m[0][2]) +
                                            m[2][0] * (m[0][1] * m[1][2] - m[1][1] * m[0][2]));
    glm::dmat3 inverse;
    inverse[0][0] = +(m[1][1] * m[2][2] - m[2][1] * m[1][2]) * oneOverDeterminant;
    inverse[0][1] = -(m[0][1] * m[2][2] - m[2][1] * m[0][2]) * oneOverDeterminant;
    inverse[0][2] = +(m[0][1] * m[1][2] - m[1][1] * m[0][2]) * oneOverDeterminant;
    inverse[1][1] = +(m[0][0] * m[2][2] - m[2][0] * m[0][2]) * oneOverDeterminant;
    inverse[1][2] = -(m[0][0] * m[1][2] - m[1][0] * m[0][2]) * oneOverDeterminant;
    inverse[2][2] = +(m[0][0] * m[1][1] - m[1][0] * m[0][1]) * oneOverDeterminant;
    inverse[1][0] = inverse[0][1];
    inverse[2][0] = inverse[0][2];
    inverse[2][1] = inverse[1][2];
    return inverse;
}

/// Up to four points whose hull closes in on the origin.
class Simplex {
public:
    /// Adds a point, keeps only the face nearest to the origin, and returns the nearest point of that face.
    Point Add(Point added) {
        const EdgeProducts products(_points, _count, added);
        Point nearest = added;
        unsigned nearestFace = 0;  // the points that join `added` in it, one bit each
        for (unsigned face = 1; face < 1u << _count; ++face) {
            const std::optional<Point> foot = FootOfOrigin(face, added, products);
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
    /// The dot products that the faces through one tip share: of the edges from the tip to the points, and of
    /// those edges with the tip. A face pads its missing edges with zero vectors, and the products with those
    /// are zeros of either sign, so they are worked out too rather than written as 0.
    struct EdgeProducts {
        std::array<Point, 3> edges{};
        double ofEdges[3][3]{};
        std::array<double, 3> withPadding{};
        std::array<double, 3> withTip{};  // with the tip negated
        double paddingWithTip = 0;

        EdgeProducts(const std::array<Point, 4>& points, int count, Point tip) {
            for (int i = 0; i < count; ++i) {
                edges[i] = points[i] - tip;
                for (int j = 0; j <= i; ++j) {
                    ofEdges[i][j] = ofEdges[j][i] = glm::dot(edges[j], edges[i]);
                }
                withPadding[i] = glm::dot(edges[i], Point(0));
                withTip[i] = glm::dot(edges[i], -tip);
            }
            paddingWithTip = glm::dot(Point(0), -tip);
        }
    };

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
    std::optional<Point> FootOfOrigin(unsigned face, Point tip, const EdgeProducts& shared) const {
        std::array<int, 3> chosen{};
        int count = 0;
        for (int i = 0; i < _count; ++i) {
            if (face >> i & 1) {
                chosen[count++] = i;
            }
        }
        // The edges as the columns of a matrix, their products with each other, and with the tip. Missing
        // edges are zero, and the products of zero edges with each other are 0 but 1 on the diagonal. The
        // products make a symmetric matrix.
        const auto edge = [&](int c) { return c < count ? shared.edges[chosen[c]] : Point(0); };
        const auto towards = [&](int c) {
            return c < count ? shared.withTip[chosen[c]] : shared.paddingWithTip;
        };
        const auto product = [&](int c, int d) { return shared.ofEdges[chosen[c]][chosen[d]]; };
        const auto pad = [&](int c) { return shared.withPadding[chosen[c]]; };
        glm::dmat3 products;
        switch (count) {
            case 1:
                products = glm::dmat3(Point(product(0, 0), pad(0), pad(0)), Point(pad(0), 1, 0),
                                      Point(pad(0), 0, 1));
                break;
            case 2:
                products = glm::dmat3(Point(product(0, 0), product(0, 1), pad(0)),
                                      Point(product(1, 0), product(1, 1), pad(1)), Point(pad(0), pad(1), 1));
                break;
            default:
                products = glm::dmat3(Point(product(0, 0), product(0, 1), product(0, 2)),
                                      Point(product(1, 0), product(1, 1), product(1, 2)),
                                      Point(product(2, 0), product(2, 1), product(2, 2)));
                break;
        }
        const glm::dmat3 edges(edge(0), edge(1), edge(2));
        const Point towardsOrigin(towards(0), towards(1), towards(2));
        const bool isFlat =
            glm::determinant(products) <= 1e-14 * products[0][0] * products[1][1] * products[2][2];
        if (isFlat) {
            return std::nullopt;
        }
        const Point weights = SymmetricInverse(products) * towardsOrigin;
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

/// Bounds on the gap between a capsule's margin and another shape's, as their search measures it, found from
/// the point of that shape closest to the middle of the capsule's core.
class PlainGap {
public:
    PlainGap(const Shape::Capsule& capsule, const Shape& other)
        : _capsule(capsule),
          _other(other),
          _away(Point(capsule.center) - Point(other.ClosestPoint(capsule.center))),
          _distance(glm::length(_away)) {}

    /// The core has a point there, so the cores lie at most that far apart with the other's margin.
    double High() const { return _distance - _capsule.radius; }

    /// Two cores lie at least as far apart as one lies beyond the other along any direction; here, the one
    /// from that closest point to the middle.
    double Low() const {
        if (_distance == 0) {
            return -std::numeric_limits<double>::infinity();
        }
        const Vec3 direction(_away / _distance);
        const Point along(direction);
        const double nearEnd =
            glm::dot(Point(_capsule.center), along) - std::abs(glm::dot(Point(_capsule.halfSegment), along));
        const double farthest = glm::dot(Point(_other.Support(direction)), along);
        return (nearEnd - farthest) / glm::length(along) - _capsule.radius - _other.Margin();
    }

private:
    const Shape::Capsule& _capsule;
    const Shape& _other;
    Point _away;
    double _distance;
};

/// Nothing where neither shape is a capsule.
std::optional<PlainGap> PlainGapOf(const Shape& first, const Shape& second) {
    if (const Shape::Capsule* capsule = first.AsCapsule()) {
        return PlainGap(*capsule, second);
    }
    if (const Shape::Capsule* capsule = second.AsCapsule()) {
        return PlainGap(*capsule, first);
    }
    return std::nullopt;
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
    // Each pose that the slices try lies, from where the step ends, within the relative motion for the
    // shapes' places and within the deformation for their points and margins. So a gap that ends the step
    // wider than both and the band is never closed, and the search, which never measures a gap narrower
    // than it is, does not find it closed.
    if (const std::optional<PlainGap> gap = PlainGapOf(to, other.to)) {
        if (gap->Low() >= glm::length(motion) + deformation + PlainBand) {
            return std::nullopt;
        }
    }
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
    // The search stops within 1e-6 of the cores' distance, and never measures them nearer than they are.
    if (const std::optional<PlainGap> gap = PlainGapOf(first, second)) {
        if (gap->High() <= -PlainBand) {
            return true;
        }
        if (gap->Low() >= PlainBand) {
            return false;
        }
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
