/*
 * Checks the geometry under navigation without running an engine: planning a route, following it,
 * finding the nearest free point and sliding along obstacles. Walk plays the part of an agent,
 * asking the area for the next stop after each stride and checking that it stays inside. The tests
 * then compare its end with points worked out by hand or from circle geometry, while the random
 * test compares Nearest with a brute-force scan.
 */
#include <random>

#include <gtest/gtest.h>

#include "Engine/Navigation/WalkableArea.h"

using namespace engine;

namespace {

// The clearance of 0.25 widens the obstacles, so a radius of 1 blocks 1.25, but it leaves the
// field's edges at x -4 to 4 and z 0 to 20.
WalkableArea FieldWith(std::vector<WalkableArea::Disc> obstacles) {
    return WalkableArea({{-4, 0}, {4, 20}, std::move(obstacles)}, 0.25f);
}

/// Follows a route in short strides, and fails if one of them leaves the area.
Vec2 Walk(const WalkableArea& area, Vec2 from, Vec2 destination) {
    WalkableArea::Route route = area.Plan(from, destination);
    // The limit of 600 strides, 60 units of way, ends a walk that would circle forever.
    for (int stride = 0; stride < 600 && from != route.goal; ++stride) {
        const Vec2 stop = area.NextStop(from, route);
        // Landing exactly on a near stop lets the comparison with the goal succeed, and keeps
        // normalize from getting a zero vector.
        from = glm::distance(from, stop) <= 0.1f ? stop : from + glm::normalize(stop - from) * 0.1f;
        EXPECT_TRUE(area.Contains(from));
    }
    return from;
}

TEST(WalkableArea, RoutesEndAtTheNearestReachablePoint) {
    struct Case {
        const char* name;
        std::vector<WalkableArea::Disc> obstacles;
        Vec2 destination;
        Vec2 expected;
    };
    // Walks start at (0, 18). The wall's discs block 5 around x -3 and 3 and cross at x 0, z 10 +
    // sqrt(25 - 9) = 14, so that is as far as one can go.
    const Case cases[] = {
        {"an obstacle dead ahead", {{{0, 10}, 1.5f}}, {0, 1}, {0, 1}},
        {"the near side closed by the edge", {{{1, 10}, 3}}, {3.5f, 1}, {3.5f, 1}},
        {"a pocket",
         {{{0, 8}, 1}, {{-1.6f, 9}, 1}, {{1.6f, 9}, 1}, {{-2, 11}, 1}, {{2, 11}, 1}},
         {0, 1},
         {0, 1}},
        {"a destination off the field", {}, {9, -3}, {4, 0}},
        {"a destination under an obstacle", {{{0, 5}, 1}}, {0, 4.5f}, {0, 3.75f}},
        {"a wall from edge to edge", {{{-3, 10}, 4.75f}, {{3, 10}, 4.75f}}, {0, 1}, {0, 14}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_LT(glm::distance(Walk(FieldWith(test.obstacles), {0, 18}, test.destination), test.expected),
                  0.01f);
    }
}

TEST(WalkableArea, RoutesLeadIntoAndOutOfTheWedgeBetweenTwoObstacles) {
    const Vec2 middle(0, 10);
    for (const float halfApart : {1.1f, 1.2f, 1.24f, 1.26f}) {
        for (float angle = 0; angle < Pi; angle += 0.1f) {
            const Vec2 side(std::cos(angle), std::sin(angle));
            const WalkableArea area =
                FieldWith({{middle + side * halfApart, 1}, {middle - side * halfApart, 1}});
            // The point where the two widened circles cross: for 1.1 it lies about 0.59 from the
            // middle. At 1.26 the discs leave a gap of 0.02, the root is held at zero and the
            // wedge is the middle itself.
            const Vec2 wedge = middle + Vec2(-side.y, side.x) *
                                            std::sqrt(std::max(1.25f * 1.25f - halfApart * halfApart, 0.f));

            ASSERT_LT(glm::distance(Walk(area, wedge, {0, 1}), {0, 1}), 0.01f)
                << halfApart << " at " << angle;
            ASSERT_LT(glm::distance(Walk(area, {0, 1}, wedge), wedge), 0.01f) << halfApart << " at " << angle;
        }
    }
}

TEST(WalkableArea, NoStandingPointIsNearerThanTheNearest) {
    std::mt19937 random(3);
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    for (int round = 0; round < 100; ++round) {
        std::vector<WalkableArea::Disc> obstacles(5);
        for (WalkableArea::Disc& obstacle : obstacles) {
            obstacle = {{between(-4, 4), between(0, 6)}, between(0.5f, 2)};
        }
        const WalkableArea area = FieldWith(obstacles);
        const Vec2 point{between(-5, 5), between(-1, 6)};

        const Vec2 nearest = area.Nearest(point);

        ASSERT_TRUE(area.Contains(nearest));
        for (float x = -4; x <= 4; x += 0.1f) {
            // Obstacles reach z 6 + 2.25 at most, so scanning to 9 takes in the free ground behind
            // them.
            for (float z = 0; z <= 9; z += 0.1f) {
                const bool isNearer = glm::distance({x, z}, point) < glm::distance(nearest, point) - 0.02f;
                ASSERT_FALSE(isNearer && area.Contains({x, z})) << "round " << round;
            }
        }
    }
}

TEST(WalkableArea, ALongSlideDoesNotPassBetweenObstaclesThatBarelyMeet) {
    // The widened discs overlap by only 0.02, a barrier about 0.3 thick at x 0, which a slide of
    // 12 units could leap if it tested its end alone.
    const WalkableArea area = FieldWith({{{-1.24f, 10}, 1}, {{1.24f, 10}, 1}});

    const Vec2 end = area.Slide({0.3f, 14}, {0.3f, 2});

    EXPECT_TRUE(area.Contains(end));
    EXPECT_GT(end.y, 10);
    EXPECT_LT(end.y, 11);
}

}  // namespace
