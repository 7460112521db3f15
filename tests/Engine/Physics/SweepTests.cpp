#include <random>

#include <gtest/gtest.h>

#include "Engine/Physics/Sweep.h"

using namespace engine;

namespace {

class SweepTest : public testing::Test {
protected:
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(_random); }
    Vec3 Within(float reach) {
        return {Between(-reach, reach), Between(-reach, reach), Between(-reach, reach)};
    }

    /// A random shape that can be put anywhere. Every other one is square to the axes, as authored ones often
    /// are.
    std::function<Shape(Vec3)> AnyShape() {
        const bool isSquare = _random() % 2;
        const Vec3 axis = isSquare ? Vec3(0, 0, 1) : glm::normalize(Within(1));
        const Vec3 size = glm::abs(Within(1.5f)) + 0.05f;
        return [axis, size, kind = _random() % 4](Vec3 at) -> Shape {
            switch (kind) {
                case 0:
                    return Shape::Sphere(at, size.x);
                case 1:
                    return Shape::Capsule{at, axis * size.x, size.y / 2};
                case 2:
                    return Shape::Box{at, size, glm::normalize(Vec3(axis.x, 0, axis.z))};
                default:
                    return Shape::Cone{at, axis, size.x * 2, size.y};
            }
        };
    }

    /// Hopping between the closest points of two convex shapes converges on their gap.
    static float Gap(const Shape& first, const Shape& second) {
        Vec3 point = first.Anchor();
        for (int hop = 0; hop < 400; ++hop) {
            point = first.ClosestPoint(second.ClosestPoint(point));
        }
        return glm::distance(point, second.ClosestPoint(point));
    }

private:
    std::mt19937 _random{7};
};

TEST_F(SweepTest, StandingShapesTouchExactlyWhenNoGapIsLeft) {
    int touching = 0;
    for (int round = 0; round < 2000; ++round) {
        const Shape first = AnyShape()(Within(1.5f));
        const Shape second = AnyShape()(Within(1.5f));
        const bool touches = Touches(first, second);
        const float gap = Gap(first, second);
        ASSERT_TRUE(touches ? gap < 0.02f : gap > 1e-5f) << "round " << round << ", gap " << gap;
        touching += touches;
    }
    EXPECT_GT(touching, 400);
    EXPECT_LT(touching, 1600);
}

TEST_F(SweepTest, RoundShapesTouchJustAsTheFullSearchSays) {
    // Capsules and spheres close enough for the quick answer, and some just beyond it.
    int touching = 0;
    for (int round = 0; round < 2000; ++round) {
        const float radius = Between(0.05f, 2);
        const Vec3 halfSegment = round % 3 == 0 ? Vec3(0) : Within(1);
        const Shape first = Shape::Capsule{Within(3), halfSegment, radius};
        const Shape second = Shape::Capsule{Within(1), Within(0.5f), Between(0.05f, 1)};
        const bool touches = Touches(first, second);
        ASSERT_EQ(touches, TimeOfArrival(first, Vec3(0), second).has_value()) << "round " << round;
        touching += touches;
    }
    EXPECT_GT(touching, 400);
    EXPECT_LT(touching, 1600);
}

TEST_F(SweepTest, MovingShapesFirstTouchWhenSmallStepsSaySo) {
    int met = 0;
    for (int round = 0; round < 500; ++round) {
        const auto first = AnyShape();
        const auto second = AnyShape();
        const Vec3 start = Within(5);
        const Vec3 end = Within(1) - start;
        const Vec3 drift = Within(2);
        const auto firstAt = [&](float t) { return first(glm::mix(start, end, t)); };
        const auto secondAt = [&](float t) { return second(drift * t); };

        const auto time = Sweep{firstAt(0), firstAt(1)}.FirstTouch({secondAt(0), secondAt(1)});

        for (float t = 0; t < time.value_or(1) - 0.005f; t += 0.01f) {
            ASSERT_FALSE(Touches(firstAt(t), secondAt(t))) << "round " << round << " at " << t;
        }
        if (time) {
            ASSERT_LT(Gap(firstAt(*time), secondAt(*time)), 0.02f) << "round " << round;
            ++met;
        }
    }
    EXPECT_GT(met, 150);
    EXPECT_LT(met, 480);
}

TEST_F(SweepTest, ATurningBeamTouchesWhatItPassesOver) {
    const Sweep beam{Shape::Box{Vec3(0), {0.1f, 1, 10}, {-0.6f, 0, 0.8f}},
                     Shape::Box{Vec3(0), {0.1f, 1, 10}, {0.6f, 0, 0.8f}}};
    const Shape passed = Shape::Sphere({0, 0, 9.5f}, 0.2f);
    const Shape spared = Shape::Sphere({9, 0, 2}, 0.2f);

    EXPECT_TRUE(beam.GetBounds().Intersects(passed.GetBounds()));
    EXPECT_NEAR(beam.FirstTouch({passed, passed}).value_or(-1), 0.5f, 0.05f);
    EXPECT_FALSE(beam.FirstTouch({spared, spared}));
}

}  // namespace
