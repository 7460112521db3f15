/*
 * Tests shapes against each other, standing and moving, without scenes or components. Touches()
 * answers for two standing shapes, TimeOfArrival() and Sweep::FirstTouch() for moving ones, and
 * the tests hold them against each other, against Gap(), which measures distance by ClosestPoint()
 * alone, and against small steps through time. Random cases come from a fixed seed, and counts
 * with a lower and an upper limit make sure that both outcomes turn up often. Cases built by hand
 * cover narrow gaps and contacts in the middle of a step.
 */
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
        // Keeps each measure between 0.05 and 1.55, so no shape is flat or empty.
        const Vec3 size = glm::abs(Within(1.5f)) + 0.05f;
        // Axis, size and kind are drawn once and copied, so the function returns the same shape
        // wherever it is asked to put it. The moving test relies on that.
        return [axis, size, kind = _random() % 4](Vec3 at) -> Shape {
            switch (kind) {
                case 0:
                    return Shape::Sphere(at, size.x);
                case 1:
                    return Shape::Capsule{at, axis * size.x, size.y / 2};
                case 2:
                    // A box turns about the vertical only, so the axis loses its height and is
                    // brought back to unit length.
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
            // Each hop goes to the nearest point of the other shape and back, so the distance
            // can't grow. Near contact it shrinks slowly, and after 400 hops a small rest may
            // remain; callers have to allow for it.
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
        // The two limits overlap on purpose: between 1e-5 and 0.02 either answer passes, because
        // there Gap() can't tell a slow approach to contact from a narrow gap.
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
        // Every third round has no segment, which turns the first capsule into a sphere.
        const Vec3 halfSegment = round % 3 == 0 ? Vec3(0) : Within(1);
        const Shape first = Shape::Capsule{Within(3), halfSegment, radius};
        const Shape second = Shape::Capsule{Within(1), Within(0.5f), Between(0.05f, 1)};
        const bool touches = Touches(first, second);
        // Without motion the search has a result exactly if the shapes touch at the start, so it
        // must agree with Touches().
        ASSERT_EQ(touches, TimeOfArrival(first, Vec3(0), second).has_value()) << "round " << round;
        touching += touches;
    }
    EXPECT_GT(touching, 400);
    EXPECT_LT(touching, 1600);
}

TEST_F(SweepTest, CapsulesNearlyTouchingAnyShapeTouchJustAsTheFullSearchSays) {
    // A capsule's core put beside a point of another shape's surface, square to it or along it, at a gap
    // from touching: from well inside, through the width of the quick answers, to well clear.
    struct Surface {
        const char* name;
        Shape shape;
        Vec3 point;
        Vec3 normal;   // outward, of unit length
        Vec3 tangent;  // along the surface there
    };
    const Vec3 right(0.8f, 0, -0.6f);  // of the box that faces (0.6, 0, 0.8)
    // The length of the cone's slope, 3 along the axis and 1 outwards. It brings (3, 0, -1), which
    // is square to the slope's direction (1, 0, 3), to unit length.
    const float slant = std::hypot(3.f, 1.f);
    const std::vector<Surface> surfaces{
        {"sphere", Shape::Sphere({1, 2, 3}, 0.7f), Vec3(1.7f, 2, 3), {1, 0, 0}, {0, 1, 0}},
        {"capsule side", Shape::Capsule{{-1, 1, 2}, {0, 1.2f, 0}, 0.4f}, {-0.6f, 1, 2}, {1, 0, 0}, {0, 1, 0}},
        {"box side",
         Shape::Box{{2, 1, 5}, {0.35f, 1, 10}, {0.6f, 0, 0.8f}},
         Vec3(2, 1, 5) + right * 0.35f,
         right,
         {0, 1, 0}},
        {"box top",
         Shape::Box{{2, 1, 5}, {0.35f, 1, 10}, {0.6f, 0, 0.8f}},
         {2, 2, 5},
         {0, 1, 0},
         {0.6f, 0, 0.8f}},
        {"cone side",
         Shape::Cone{{0, 1, 0}, {0, 0, 1}, 3, 1},
         {0.5f, 1, 1.5f},
         Vec3(3, 0, -1) / slant,
         {0, 1, 0}},
        {"cone base", Shape::Cone{{0, 1, 0}, {0, 0, 1}, 3, 1}, {0.2f, 1, 3}, {0, 0, 1}, {1, 0, 0}},
    };
    // Crowded around zero and around 1e-3 on both sides, where a rounding limit would show. A gap
    // of 5e-5 still counts as touching, one of 2e-4 doesn't.
    const std::vector<float> gaps{-0.3f, -2e-3f, -1.1e-3f, -9e-4f, -1e-4f, 0,   5e-5f,
                                  2e-4f, 9e-4f,  1.1e-3f,  2e-3f,  0.05f,  0.3f};
    constexpr float Radius = 0.45f;
    for (const Surface& surface : surfaces) {
        for (const float halfLength : {0.f, 0.3f, 0.9f}) {
            for (const bool isSquare : {false, true}) {
                for (const float gap : gaps) {
                    const Vec3 axis = isSquare ? surface.normal : surface.tangent;
                    // Distance from the surface point to the capsule's middle. Set square to the
                    // surface, the core's near end is halfLength closer and that has to be added:
                    // for a gap of 0.05 and half-length 0.3 the middle is at 0.8, the near end at
                    // 0.5, and the radius of 0.45 leaves 0.05. Set along the surface, the whole
                    // core keeps to the tangent plane, and a convex shape doesn't rise above that
                    // plane.
                    const float reach = Radius + gap + (isSquare ? halfLength : 0);
                    const Shape capsule =
                        Shape::Capsule{surface.point + surface.normal * reach, axis * halfLength, Radius};
                    const bool touches = gap <= 1e-4f;
                    SCOPED_TRACE(testing::Message()
                                 << surface.name << ", half-length " << halfLength
                                 << (isSquare ? ", square" : ", along") << ", gap " << gap);
                    EXPECT_EQ(TimeOfArrival(capsule, Vec3(0), surface.shape).has_value(), touches);
                    EXPECT_EQ(Touches(capsule, surface.shape), touches);
                    // The answer must not depend on which shape comes first.
                    EXPECT_EQ(Touches(surface.shape, capsule), touches);
                }
            }
        }
    }
}

TEST_F(SweepTest, MovingShapesFirstTouchWhenSmallStepsSaySo) {
    int met = 0;
    for (int round = 0; round < 500; ++round) {
        const auto first = AnyShape();
        const auto second = AnyShape();
        const Vec3 start = Within(5);
        // Aims near the mirror image of the start, so the path leads past the middle: from (4, 0,
        // 0) it ends within 1 of (-4, 0, 0) on each axis. The second shape drifts there meanwhile,
        // which gives a good share of meetings.
        const Vec3 end = Within(1) - start;
        const Vec3 drift = Within(2);
        const auto firstAt = [&](float t) { return first(glm::mix(start, end, t)); };
        const auto secondAt = [&](float t) { return second(drift * t); };

        const auto time = Sweep{firstAt(0), firstAt(1)}.FirstTouch({secondAt(0), secondAt(1)});

        // Before the reported time, or through the whole step if none is reported, no sample may
        // touch. The margin of 0.005 keeps rounding near the contact out of it.
        for (float t = 0; t < time.value_or(1) - 0.005f; t += 0.01f) {
            ASSERT_FALSE(Touches(firstAt(t), secondAt(t))) << "round " << round << " at " << t;
        }
        if (time) {
            // The other half of the check: at the reported time the shapes must really be in
            // contact, so a time that is too early fails as well.
            ASSERT_LT(Gap(firstAt(*time), secondAt(*time)), 0.02f) << "round " << round;
            ++met;
        }
    }
    EXPECT_GT(met, 150);
    EXPECT_LT(met, 480);
}

TEST_F(SweepTest, ShapesThatEndAStepApartStillMeetOnTheWay) {
    // Each pair touches only in the middle of the step, by moving, turning or shrinking, and ends it well
    // apart.
    const Shape orc = Shape::Capsule{{0, 1, 0}, {0, 0.9f, 0}, 0.45f};
    // The beam swings about its center at z = -2 and points straight at the orc halfway. At both
    // ends its line misses the orc's axis by 2 * 0.6 = 1.2, more than the 0.35 + 0.45 at which
    // they would touch.
    const Shape::Box beam{{0, 1, -2}, {0.35f, 1, 10}, {-0.6f, 0, 0.8f}};
    const Shape::Box turnedBeam{{0, 1, -2}, {0.35f, 1, 10}, {0.6f, 0, 0.8f}};
    struct Case {
        const char* name;
        Sweep first;
        Sweep second;
    };
    const std::vector<Case> cases{
        {"a bolt through", {Shape::Sphere({0, 1, -3}, 0.2f), Shape::Sphere({0, 1, 3}, 0.2f)}, {orc, orc}},
        {"two passing",
         {orc, Shape::Capsule{{1, 1, 0}, {0, 0.9f, 0}, 0.45f}},
         {Shape::Sphere({3, 1, 0}, 0.2f), Shape::Sphere({-3, 1, 0}, 0.2f)}},
        {"a turning beam", {beam, turnedBeam}, {orc, orc}},
        {"a shrinking cone",
         {Shape::Cone{{0, 1, -6}, {0, 0, 1}, 7, 3}, Shape::Cone{{0, 1, -6}, {0, 0, 1}, 3, 1}},
         {orc, orc}},
        {"a turning capsule",
         {Shape::Capsule{{0, 1, 0}, {0, 0, 2}, 0.45f}, orc},
         {Shape::Sphere({0, 1.6f, 1.3f}, 0.2f), Shape::Sphere({0, 1.6f, 1.3f}, 0.2f)}},
        {"a shrinking ball", {Shape::Sphere({2, 1, 0}, 2), Shape::Sphere({2, 1, 0}, 0.2f)}, {orc, orc}},
    };
    for (const Case& pair : cases) {
        SCOPED_TRACE(pair.name);
        // Proves that looking at the end of the step alone would miss the contact.
        EXPECT_FALSE(Touches(pair.first.to, pair.second.to));
        EXPECT_TRUE(pair.first.FirstTouch(pair.second));
        EXPECT_TRUE(pair.second.FirstTouch(pair.first));
    }
}

TEST_F(SweepTest, ATurningBeamTouchesWhatItPassesOver) {
    const Sweep beam{Shape::Box{Vec3(0), {0.1f, 1, 10}, {-0.6f, 0, 0.8f}},
                     Shape::Box{Vec3(0), {0.1f, 1, 10}, {0.6f, 0, 0.8f}}};
    const Shape passed = Shape::Sphere({0, 0, 9.5f}, 0.2f);
    const Shape spared = Shape::Sphere({9, 0, 2}, 0.2f);

    // At either end of its turn the beam reaches z = 10 * 0.8 + 0.1 * 0.6 = 8.06, short of the
    // sphere, which begins at 9.3. The bounds of the sweep therefore have to cover the arc
    // between, not just both ends.
    EXPECT_TRUE(beam.GetBounds().Intersects(passed.GetBounds()));
    // The beam points at the sphere halfway, but its half-width and the sphere's radius make 0.3,
    // so they touch a little sooner; the tolerance covers that. A miss gives -1 and fails.
    EXPECT_NEAR(beam.FirstTouch({passed, passed}).value_or(-1), 0.5f, 0.05f);
    // Lies to the side of the arc: at z = 2 the beam's middle line gets no further out than x =
    // 1.5.
    EXPECT_FALSE(beam.FirstTouch({spared, spared}));
}

}  // namespace
