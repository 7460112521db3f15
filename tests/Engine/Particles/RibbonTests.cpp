/*
 * Checks how a path is laid out as a ribbon with left offsets and a share of the way, and how a
 * trail records the path of a moving object.
 */
#include "Engine/Particles/Ribbon.h"
#include "Engine/Particles/TrailRenderer.h"
#include "Support/EngineTest.h"

using namespace engine;

namespace {

TEST(Ribbon, KeepsItsWidthRoundACornerAndSkipsRepeatedPoints) {
    const std::vector<RibbonSection> sections =
        LayRibbon(std::vector<Vec2>{{0, 0}, {30, 0}, {30, 0}, {30, 10}});
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].left, Vec2(0, 0.5f));
    // The corner's offset is longer than 0.5, about 0.71, so that the ribbon stays 0.5 to the side
    // of both legs. The corner comes after 30 of 40 units, hence 0.75.
    EXPECT_LT(glm::distance(sections[1].left, Vec2(-0.5f, 0.5f)), 1e-5f);
    EXPECT_EQ(sections[1].along, 0.75f);
}

TEST(Ribbon, SurvivesPathsWithoutADirection) {
    EXPECT_TRUE(LayRibbon(std::vector<Vec2>{{1, 1}, {1, 1}}).empty());
    // The path turns straight back, where stretching the offset as at a corner would have no
    // limit, so it stays at half the width.
    EXPECT_EQ(glm::length(LayRibbon(std::vector<Vec2>{{0, 0}, {9, 0}, {0, 0}})[1].left), 0.5f);
}

using TrailTest = support::EngineTest;

TEST_F(TrailTest, KeepsItsSecondsOfTheWayAndForgetsThemOnReuse) {
    const auto trail =
        Spawn<TrailRenderer>(R"({"engine::TrailRenderer": {"time": 0.25, "minDistance": 0.3}})");
    const auto fly = [&] {
        for (int frame = 0; frame < 60; ++frame) {
            trail->GetTransform().Translate({0.1f, 0, 0});
            Step();
        }
    };
    const auto length = [&] { return glm::distance(trail->Path().front(), trail->Path().back()); };
    fly();
    EXPECT_EQ(trail->Path().front(), trail->GetTransform().Position());
    // At 0.1 a frame and 60 frames a second, a quarter second covers 1.5 units.
    EXPECT_NEAR(length(), 1.5f, 1e-3f);
    Wait(2);
    EXPECT_NEAR(length(), 0, 1e-3f);

    fly();
    trail->Owner().SetActive(false);
    trail->Owner().SetActive(true);
    trail->GetTransform().SetPosition({-50, 0, 0});
    Step(2);
    EXPECT_EQ(length(), 0);
}

}  // namespace
