/*
 * Checks closest points, bounds, sphere overlaps and rays against slow answers worked out
 * separately. AnyScene() builds 40 random colliders, each paired with its own inside test, and
 * Disturb() changes one before each round of queries, so the queries have to keep up with movement
 * and switching. The generator has a fixed seed, which makes a failing round repeatable. Totals at
 * the end of the long tests make sure that enough was found for the comparisons to mean something.
 * The last two tests use scenes placed by hand for ties, short buffers and great distances.
 */
#include <random>

#include "Engine/Physics/Physics.h"
#include "Support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// A collider with a test for being inside it that shares no code with the engine's shapes.
struct Solid {
    Ref<Collider> collider;
    // Takes a point relative to the collider's center, in the object's local space, so position,
    // rotation and scale are already undone.
    std::function<bool(Vec3 local)> holds;

    bool Holds(Vec3 point) const {
        return holds(collider->GetTransform().ToLocal(point) - collider->Center());
    }
};

class PhysicsTest : public support::EngineTest {
protected:
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(_random); }
    Vec3 Within(Vec3 reach) { return reach * Vec3{Between(-1, 1), Between(-1, 1), Between(-1, 1)}; }

    // Picks one of four shapes with random measures. The returned tests copy a and b, since they
    // outlive this call.
    Solid AnySolid() {
        const Ref<SceneObject> object = SceneObject::Create("Solid");
        const float a = Between(0.2f, 1);
        const float b = Between(2, 4);
        object->SetLayer(static_cast<int>(_random() % 2));
        // One solid in three keeps no rotation, so shapes square to the axes are covered too.
        object->GetTransform().SetEuler(_random() % 3 ? Within(Vec3(180)) : Vec3(0));
        object->GetTransform().SetLocalScale(Between(0.5f, 1.5f));
        object->GetTransform().SetPosition(Within({6, 1, 6}));
        switch (_random() % 4) {
            case 0:
                object->Add<SphereCollider>()->SetRadius(a);
                return {object->Get<Collider>(), [=](Vec3 p) { return glm::length(p) <= a; }};
            case 1:
                object->Add<CapsuleCollider>()->SetRadius(a);
                object->Get<CapsuleCollider>()->SetHeight(b);
                return {object->Get<Collider>(), [=](Vec3 p) {
                            // Distance to the capsule's core. The height b includes both caps, so
                            // the core ends at b / 2 - a: with a = 0.5 and b = 3 it reaches y = 1,
                            // and a point at y = 1.3 is 0.3 beyond it. As b is at least 2 and a at
                            // most 1, the core's length can't turn negative.
                            return std::hypot(p.x, p.z, std::max(std::abs(p.y) - b / 2 + a, 0.f)) <= a;
                        }};
            case 2:
                // Replaces the free rotation from above by a turn about the vertical, as a box
                // collider stays upright.
                object->GetTransform().SetRotation(FromYaw(Between(0, 360)));
                object->Add<BoxCollider>()->SetSize({2 * a, 2, b});
                return {object->Get<Collider>(), [=](Vec3 p) {
                            return std::abs(p.x) <= a && std::abs(p.y) <= 1 && std::abs(p.z) <= b / 2;
                        }};
            default:
                object->Add<ConeCollider>()->SetHalfAngle(std::atan(a) * RadiansToDegrees);
                object->Get<ConeCollider>()->SetDistance(b);
                // The tangent of the half-angle is a, so the cone is z * a wide at depth z: 1.5 at
                // z = 3 for a = 0.5. Behind the tip z * a is negative and no point passes.
                return {object->Get<Collider>(),
                        [=](Vec3 p) { return p.z <= b && std::hypot(p.x, p.y) <= p.z * a; }};
        }
    }

    std::vector<Solid> AnyScene() {
        std::vector<Solid> solids(40);
        std::ranges::generate(solids, [&] { return AnySolid(); });
        return solids;
    }

    /// Moves, shifts or switches one collider, sometimes by a whole turn of the grid.
    void Disturb(const std::vector<Solid>& solids) {
        Collider& collider = *solids[_random() % solids.size()].collider;
        collider.Owner().SetActive(_random() % 5 != 0);
        collider.SetCenter(Within(Vec3(0.5f)));
        collider.GetTransform().SetPosition(Within({6, 1, 6}) + Vec3(_random() % 9 ? 0 : 64, 0, 0));
        // Asks for one frame in about a quarter of the calls and for none otherwise, so queries
        // often follow a change directly, with no step between to bring things up to date.
        Step(_random() % 4 == 0);
    }

    Ref<Collider> Ball(Vec3 position) {
        const Ref<Collider> ball = Spawn<Collider>(R"({"engine::SphereCollider": {}})");
        ball->GetTransform().SetPosition(position);
        return ball;
    }

private:
    std::mt19937 _random{11};
};

TEST_F(PhysicsTest, ClosestPointsAndBoundsAgreeWithSampling) {
    for (const Solid& solid : AnyScene()) {
        const Vec3 from = solid.collider->GetTransform().Position() + Within(Vec3(3));
        const Vec3 closest = solid.collider->ClosestPoint(from);
        const Bounds bounds = solid.collider->GetBounds();
        // ClosestPoint() must hand back the very same point exactly when that point is inside.
        ASSERT_EQ(closest == from, solid.Holds(from));

        Vec3 inner;
        for (int sample = 0; sample < 1500; ++sample) {
            // Samples reach 1.2 times the extents, so part of them fall outside the bounds; if the
            // solid held one of those, the bounds would be too small.
            const Vec3 point = bounds.Center() + Within(bounds.Extents() * 1.2f);
            if (solid.Holds(point)) {
                ASSERT_TRUE(bounds.Intersects({point, point}));
                // The solids are convex, so the plane through the closest point, square to the way
                // to "from", has the whole solid behind it. A positive product means a point of
                // the solid lies in front of that plane, and then a nearer point exists.
                ASSERT_LE(glm::dot(from - closest, point - closest), 1e-4f) << "a nearer point lies this way";
                inner = point;
            }
        }
        // Shows that the closest point belongs to the solid. Going 1% of the way to an inside
        // point avoids rounding right at the surface.
        ASSERT_TRUE(solid.Holds(glm::mix(closest, inner, 0.01f)));
    }
}

TEST_F(PhysicsTest, OverlapsAgreeWithTestingEveryCollider) {
    const std::vector<Solid> solids = AnyScene();
    size_t total = 0;
    for (int round = 0; round < 300; ++round) {
        Disturb(solids);
        const Vec3 center = Within({7, 1, 7});
        // Every twentieth round uses a radius of 80, enough to take in solids that Disturb() has
        // shifted by 64.
        const float radius = round % 20 ? Between(0, 3) : 80;
        const LayerMask layers{round % 3 + 1u};
        std::vector<Ref<Collider>> expected;
        for (const auto& [collider, holds] : solids) {
            if (collider->IsLive() && layers.Contains(collider->Owner().Layer()) &&
                glm::distance(collider->ClosestPoint(center), center) <= radius) {
                expected.push_back(collider);
            }
        }

        // Has room for all 40 solids, so no result is cut off and the two sets can be compared
        // whole.
        std::array<Ref<Collider>, 40> buffer;
        const auto found = Physics::OverlapSphere(center, radius, buffer, layers);

        ASSERT_TRUE(std::ranges::is_permutation(found, expected)) << "round " << round;
        total += found.size();
    }
    EXPECT_GT(total, 500u);
}

TEST_F(PhysicsTest, RaysAgreeWithMarchingAlongThem) {
    constexpr float Stride = 0.02f;
    const std::vector<Solid> solids = AnyScene();
    size_t total = 0;
    for (int round = 0; round < 120; ++round) {
        Disturb(solids);
        const Vec3 directions[] = {Forward, -Right, -Up, glm::normalize(Within({1, 0.2f, 1}))};
        // Of each eight rounds the first three shoot along an axis and the other five in a random
        // direction.
        const Ray ray{Within({6, 1, 6}), directions[std::min(round % 8, 3)]};
        const float length = Between(2, 12);

        std::array<RayHit, 40> buffer;
        // The direction is made three times too long on purpose: the length limit and the hit
        // distances must still be in world units, as they are compared with the unit ray below.
        const auto hits = Physics::RaycastAll({ray.origin, ray.direction * 3.f}, buffer, length);

        ASSERT_TRUE(std::ranges::is_sorted(hits, {}, &RayHit::distance));
        for (const Solid& solid : solids) {
            const auto hit = std::ranges::find(hits, solid.collider, &RayHit::collider);
            // A collider that is switched off, or that the ray starts inside of, must not be among
            // the hits.
            if (!solid.collider->IsLive() || solid.Holds(ray.origin)) {
                ASSERT_EQ(hit, hits.end()) << "round " << round;
                continue;
            }
            // Up to the hit, or along the full length without one, no sampled point may be inside.
            // Stopping 1e-3 short leaves room for rounding at the surface.
            const float clear = hit == hits.end() ? length : hit->distance;
            for (float distance = 0; distance < clear - 1e-3f; distance += Stride) {
                ASSERT_FALSE(solid.Holds(ray.At(distance))) << "round " << round;
            }
            if (hit != hits.end()) {
                ASSERT_LE(hit->distance, length);
                ASSERT_LT(glm::distance(hit->point, ray.At(hit->distance)), 1e-3f);
                ASSERT_LT(glm::distance(solid.collider->ClosestPoint(hit->point), hit->point), 1e-3f);
            }
        }
        total += hits.size();
    }
    EXPECT_GT(total, 100u);
}

TEST_F(PhysicsTest, AShortBufferKeepsTheNearestAndTiesGoToTheEarlier) {
    Ball({0, 0, 5});
    const Ref<Collider> right = Ball({2, 0, 0});
    const Ref<Collider> left = Ball({-2, 0, 0});
    const Ref<Collider> near = Ball({0, 0, 1});
    std::array<Ref<Collider>, 3> buffer;

    // Four balls are in reach at distances 5, 2, 2 and 1. The one at 5 is dropped although it was
    // created first, and right comes before left because it was created earlier.
    EXPECT_EQ(Physics::OverlapSphere(Vec3(0), 10, buffer).size(), 3u);
    EXPECT_THAT(buffer, ElementsAre(near, right, left));
    EXPECT_EQ(Physics::Raycast({Vec3(0), Forward}).value().collider, near);
    // A ray without a direction finds nothing.
    EXPECT_FALSE(Physics::Raycast({Vec3(0), Vec3(0)}));
}

TEST_F(PhysicsTest, EndlessRaysFindVastAndDistantCollidersAsTheirParentsMove) {
    const Ref<Collider> board = Spawn<Collider>(R"({"children": [
        {"name": "Board", "rotation": [40, 0, 0], "engine::BoxCollider": {"size": [500, 2, 500]}}]})");
    const Ref<Collider> distant = Ball({900, 50, 0});
    const Ray down{{100, 30, 100}, -Up};
    // The board is pitched by 40 degrees, yet its top is expected at 1, half its height of 2, even
    // 100 units off center: the box ignores the pitch.
    EXPECT_FLOAT_EQ(Physics::Raycast(down).value().point.y, 1);

    // Moves just the parent and runs no step; the child's top must still be found at 1 + 4 = 5.
    board->Owner().Parent()->GetTransform().SetLocalY(4);

    EXPECT_FLOAT_EQ(Physics::Raycast(down).value().point.y, 5);
    EXPECT_EQ(Physics::Raycast({{0, 50, 0}, Right}).value().collider, distant);
    EXPECT_FALSE(Physics::Raycast(down, Physics::Unlimited, LayerMask::Of({"Enemy"})));
}

}  // namespace
