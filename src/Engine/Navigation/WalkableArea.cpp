/*
 * Finds ways over a rectangle with discs cut out, using a graph of waypoints that is built once,
 * in the constructor, and only read afterwards. Waypoints are set round each disc and in the
 * wedges where rims meet or nearly do, then linked wherever a straight line between two is clear.
 * Plan settles on a goal that can be reached, and NextStop picks the waypoint to head for from the
 * distances kept in the route. Those distances go by waypoint index, which ties a route to its
 * area.
 */
#include "Engine/Navigation/WalkableArea.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "Engine/Physics/Segment.h"

namespace engine {
namespace {

constexpr float Tolerance = 1e-3f;  // a point this far inside a rim still counts as on it
constexpr float Unreachable = std::numeric_limits<float>::infinity();
constexpr int WaypointsPerObstacle = 12;
constexpr float WaypointMargin = 0.02f;
constexpr float NarrowGap = 0.2f;
constexpr float SlideStride = 0.05f;
// Moves of up to 50 units keep their strides at 0.05 or less; longer ones stretch the strides
// rather than take more of them.
constexpr float MaxSlideStrides = 1000;

// The comparison is strict and the inner radius stops at zero, so a disc no larger than the
// tolerance covers nothing.
bool Covers(const WalkableArea::Disc& disc, Vec2 point) {
    const Vec2 offset = point - disc.center;
    const float inner = std::max(disc.radius - Tolerance, 0.f);
    return glm::dot(offset, offset) < inner * inner;
}

}  // namespace

// The discs grow first, as every later step tests points against the grown ones. Linking comes
// last, because links hold indices into the finished list of waypoints.
WalkableArea::WalkableArea(Layout layout, float clearance) : _layout(std::move(layout)) {
    for (Disc& obstacle : _layout.obstacles) {
        obstacle.radius += clearance;
    }
    FindNarrows();
    RingObstacles();
    LinkWaypoints();
}

void WalkableArea::FindNarrows() {
    for (auto disc = _layout.obstacles.begin(); disc != _layout.obstacles.end(); ++disc) {
        for (const Vec2& limit : {_layout.min, _layout.max}) {
            AddNarrow(*disc, {1, 0}, limit.x - disc->center.x);
            AddNarrow(*disc, {0, 1}, limit.y - disc->center.y);
        }
        for (auto other = _layout.obstacles.begin(); other != disc; ++other) {
            // Discs with the same centre have no divide, and would make this divide by zero.
            if (const float apart = glm::distance(disc->center, other->center); apart > 0) {
                const float excess = disc->radius * disc->radius - other->radius * other->radius;
                // The divide runs through the points where the two rims cross. For radii 2 and 1
                // with centres 2 apart it lies (2 + 3 / 2) / 2 = 1.75 from the larger disc's
                // centre.
                AddNarrow(*disc, (other->center - disc->center) / apart, (apart + excess / apart) / 2);
            }
        }
    }
}

/// Looks at the line that lies `offset` from a disc's centre along `normal`: an edge, or the divide between
/// two discs. Where the rim crosses it or comes close there is a wedge, whose depths only that line leads out
/// of.
void WalkableArea::AddNarrow(const Disc& disc, Vec2 normal, float offset) {
    // Negative when the line cuts the disc. Two discs of radius 1 with centres 2.3 apart have
    // their divide at 1.15, a gap of 0.15, which still counts as narrow.
    const float gap = std::abs(offset) - disc.radius;
    if (gap > NarrowGap) {
        return;
    }
    const Vec2 middle = disc.center + normal * offset;
    // Zero when the line misses the rim, so that both waypoints start from the middle. With radius
    // 5 and offset 3 the corners lie 4 to either side, and the waypoints 5.25.
    const float halfChord = std::sqrt(std::max(disc.radius * disc.radius - offset * offset, 0.f));
    for (const Vec2& outward : {Vec2(-normal.y, normal.x), Vec2(normal.y, -normal.x)}) {
        const Vec2 corner = middle + outward * halfChord;
        if (gap <= 0 && Contains(corner)) {
            _corners.push_back(corner);
        }
        AddWaypoint(corner + outward * (disc.radius / 4));
    }
}

// Clamping comes before the tests, so a point beyond the rectangle becomes one on its edge instead
// of being lost. Points under a disc or on top of an earlier waypoint are dropped.
void WalkableArea::AddWaypoint(Vec2 position) {
    position = Clamp(position);
    const auto isThere = [&](const Waypoint& other) {
        return glm::distance(other.position, position) <= Tolerance;
    };
    if (Contains(position) && std::ranges::none_of(_waypoints, isThere)) {
        _waypoints.push_back({position, {}});
    }
}

// For a grown radius of 1 the corners lie about 1.056 out and the middles of the sides 1.02, so
// neighbouring corners see each other past the disc unless another obstacle intervenes.
void WalkableArea::RingObstacles() {
    constexpr float Turn = 2 * Pi / WaypointsPerObstacle;
    for (const Disc& obstacle : _layout.obstacles) {
        // The corners of a polygon whose sides just clear the rim.
        const float reach = (obstacle.radius + WaypointMargin) / std::cos(Turn / 2);
        for (int i = 0; i < WaypointsPerObstacle; ++i) {
            const float angle = Turn * static_cast<float>(i);
            AddWaypoint(obstacle.center + Vec2(std::sin(angle), std::cos(angle)) * reach);
        }
    }
}

// Tests each pair once and links it both ways, so distances measured from a point serve equally as
// distances to it.
void WalkableArea::LinkWaypoints() {
    for (int a = 0; a < std::ssize(_waypoints); ++a) {
        for (int b = 0; b < a; ++b) {
            if (IsClear(_waypoints[a].position, _waypoints[b].position)) {
                const float length = glm::distance(_waypoints[a].position, _waypoints[b].position);
                _waypoints[a].links.push_back({b, length});
                _waypoints[b].links.push_back({a, length});
            }
        }
    }
}

bool WalkableArea::Contains(Vec2 point) const {
    return glm::distance(point, Clamp(point)) <= Tolerance &&
           std::ranges::none_of(_layout.obstacles, [&](const Disc& disc) { return Covers(disc, point); });
}

Vec2 WalkableArea::Clamp(Vec2 point) const {
    return glm::clamp(point, _layout.min, _layout.max);
}

// Only discs are tested: the rectangle is convex, so a line between two points inside it cannot
// leave it. A line that starts under a disc is never clear.
bool WalkableArea::IsClear(Vec2 from, Vec2 to) const {
    return std::ranges::none_of(_layout.obstacles, [&](const Disc& disc) {
        return Covers(disc, ClosestOnSegment(from, to, disc.center));
    });
}

/// The point itself and the spots of the area's outline that could be nearest to it, nearest first.
std::vector<Vec2> WalkableArea::StandingPointsNear(Vec2 point) const {
    const Vec2 inside = Clamp(point);
    std::vector<Vec2> points{inside,
                             {_layout.min.x, inside.y},
                             {_layout.max.x, inside.y},
                             {inside.x, _layout.min.y},
                             {inside.x, _layout.max.y}};
    for (const Disc& disc : _layout.obstacles) {
        // A point at the very centre has no direction to normalize, so one is picked for it.
        const Vec2 outward = point == disc.center ? Vec2(0, 1) : glm::normalize(point - disc.center);
        points.insert(points.end(),
                      {disc.center + outward * disc.radius, disc.center - outward * disc.radius});
    }
    std::erase_if(points, [this](Vec2 candidate) { return !Contains(candidate); });
    // Added after the filter, since AddNarrow has already checked that the corners can be stood
    // on.
    points.insert(points.end(), _corners.begin(), _corners.end());
    std::ranges::stable_sort(points, {}, [&](Vec2 other) { return glm::dot(other - point, other - point); });
    return points;
}

Vec2 WalkableArea::Nearest(Vec2 point) const {
    const Vec2 inside = Clamp(point);
    if (Contains(inside)) {
        return inside;
    }
    // The common case, a lone obstacle, needs no search.
    for (const Disc& disc : _layout.obstacles) {
        if (Covers(disc, point) && point != disc.center) {
            const Vec2 rim = disc.center + glm::normalize(point - disc.center) * disc.radius;
            // Leaving this disc takes at least the distance to its rim, so if the rim point can be
            // stood on, nothing else is nearer.
            if (Contains(rim)) {
                return rim;
            }
        }
    }
    const std::vector<Vec2> points = StandingPointsNear(point);
    // With nowhere to stand at all, the answer is the clamped point, although a disc covers it.
    return points.empty() ? inside : points.front();
}

Vec2 WalkableArea::Slide(Vec2 from, Vec2 to) const {
    to = Clamp(to);
    if (IsClear(from, to) || !Contains(from)) {
        return to;
    }
    // Never zero: a start that can be stood on is clear to itself, so equal ends have returned
    // above. A move of 0.12 makes three strides of 0.04.
    const float strides = std::min(std::ceil(glm::distance(from, to) / SlideStride), MaxSlideStrides);
    const Vec2 stride = (to - from) / strides;
    for (float i = 0; i < strides; ++i) {
        const Vec2 next = Nearest(from + stride);
        // Nearest may answer with the far side of an obstacle. A stride of 0.05 that lands more
        // than 0.076 away counts as such a jump, and the slide ends before it.
        const bool jumpsThrough = glm::distance(from, next) > 1.5f * glm::length(stride) + Tolerance;
        if (jumpsThrough) {
            break;
        }
        from = next;
    }
    return from;
}

WalkableArea::Route WalkableArea::Plan(Vec2 from, Vec2 destination) const {
    if (const Vec2 goal = Nearest(destination); IsClear(from, goal)) {
        return {goal, {}};
    }
    const std::vector<float> distances = DistancesTo(from);
    // Candidates come nearest first, so the first one in view, or in view of a waypoint that
    // `from` can reach, is the goal.
    for (const Vec2& goal : StandingPointsNear(destination)) {
        if (IsClear(from, goal) || BestWaypoint(goal, distances)) {
            // The distances found here run from the start, not to the goal, so they must not be
            // handed on as `remaining`.
            return {goal, {}};
        }
    }
    return {from, {}};
}

Vec2 WalkableArea::NextStop(Vec2 from, Route& route) const {
    if (IsClear(from, route.goal)) {
        return route.goal;
    }
    // Worked out once for a route, then reused from wherever the agent is pushed.
    if (route.remaining.empty()) {
        route.remaining = DistancesTo(route.goal);
    }
    return BestWaypoint(from, route.remaining).value_or(route.goal);
}

/// The length of the shortest walk from each waypoint to a point.
std::vector<float> WalkableArea::DistancesTo(Vec2 point) const {
    using Step = std::pair<float, int>;
    std::priority_queue<Step, std::vector<Step>, std::greater<>> open;
    std::vector<float> distances(_waypoints.size(), Unreachable);
    const auto offer = [&](int waypoint, float distance) {
        if (distance < distances[waypoint]) {
            distances[waypoint] = distance;
            open.emplace(distance, waypoint);
        }
    };
    for (int i = 0; i < std::ssize(_waypoints); ++i) {
        if (IsClear(point, _waypoints[i].position)) {
            offer(i, glm::distance(point, _waypoints[i].position));
        }
    }
    while (!open.empty()) {
        const auto [distance, waypoint] = open.top();
        open.pop();
        // A waypoint offered at 5 and later at 3 is queued twice; the entry with 5 no longer
        // matches and is passed over.
        if (distance == distances[waypoint]) {
            for (const Link& link : _waypoints[waypoint].links) {
                offer(link.to, distance + link.length);
            }
        }
    }
    return distances;
}

/// The waypoint in plain view that begins the shortest walk, other than the one already underfoot.
std::optional<Vec2> WalkableArea::BestWaypoint(Vec2 from, const std::vector<float>& remaining) const {
    std::optional<Vec2> best;
    float shortest = Unreachable;
    for (std::size_t i = 0; i < _waypoints.size(); ++i) {
        const Vec2 position = _waypoints[i].position;
        const float away = glm::distance(from, position);
        // Heading for the waypoint underfoot would give no stride and stall the agent. Unreachable
        // ones fail the comparison, as infinity is not less than infinity. The costly view test
        // runs last.
        if (away > Tolerance && away + remaining[i] < shortest && IsClear(from, position)) {
            shortest = away + remaining[i];
            best = position;
        }
    }
    return best;
}

}  // namespace engine
