#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Math.h"

namespace engine {

/// Where the centre of an agent of one size may stand, and the ways through it: a rectangle less some discs.
/// Points are on the ground, as (x, z).
class WalkableArea {
public:
    struct Disc {
        Vec2 center{0};
        float radius = 0;
    };

    /// The ground that all agents share.
    struct Layout {
        Vec2 min{-1e5f};
        Vec2 max{1e5f};
        std::vector<Disc> obstacles;
    };

    /// The way to a goal from wherever an agent gets jostled to. It holds only for the area that planned it.
    struct Route {
        Vec2 goal{0};
        std::vector<float> remaining;  // from each waypoint; left empty until something is in the way
    };

    /// Agents keep `clearance` from the obstacles, but may stand on the rectangle's very edge.
    WalkableArea(Layout layout, float clearance);

    bool Contains(Vec2 point) const;
    /// The nearest point of the rectangle, obstacles aside.
    Vec2 Clamp(Vec2 point) const;
    /// The nearest point to stand on.
    Vec2 Nearest(Vec2 point) const;
    /// Where a straight move ends that slides along whatever it meets.
    Vec2 Slide(Vec2 from, Vec2 to) const;

    /// A route to the point nearest to `destination` that can be reached from `from`.
    Route Plan(Vec2 from, Vec2 destination) const;
    /// The point to walk straight at, to follow a route.
    Vec2 NextStop(Vec2 from, Route& route) const;

private:
    struct Link {
        int to;
        float length;
    };

    struct Waypoint {
        Vec2 position;
        std::vector<Link> links;
    };

    void FindNarrows();
    void AddNarrow(const Disc& disc, Vec2 normal, float offset);
    void RingObstacles();
    void AddWaypoint(Vec2 position);
    void LinkWaypoints();
    bool IsClear(Vec2 from, Vec2 to) const;
    std::vector<Vec2> StandingPointsNear(Vec2 point) const;
    std::vector<float> DistancesTo(Vec2 point) const;
    std::optional<Vec2> BestWaypoint(Vec2 from, const std::vector<float>& remaining) const;

    Layout _layout;              // with the obstacles grown by the clearance
    std::vector<Vec2> _corners;  // where an obstacle's rim meets another, or the edge
    std::vector<Waypoint> _waypoints;
};

}  // namespace engine
