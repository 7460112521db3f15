/*
 * Checks the camera's conversions between world, viewport, screen and ground against numbers
 * worked out by hand, and which camera counts as the main one as cameras come and go.
 */
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Support/EngineTest.h"

using namespace engine;

using CameraTest = support::EngineTest;

TEST_F(CameraTest, ConvertsBetweenTheWorldAndTheScreen) {
    Screen::Resize({1080, 1920});
    // From height 16 the view falls 0.8 and advances 0.6 per unit, so after 20 units it meets the
    // ground at z = 10, the screen's center. A unit is 100 pixels: (2, 1, 15) lies 200 to the
    // right, 5 * 0.8 = 4 units or 400 pixels up for its depth, and 60 more for its height.
    const auto camera =
        Spawn<Camera>(R"({"position": [0, 16, -2], "rotation": [53.1301, 0, 0], "engine::Camera": {}})");
    EXPECT_LT(glm::distance(camera->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f}), 1e-4f);
    EXPECT_LT(glm::distance(camera->WorldToScreenPoint({2, 1, 15}), {740, 960 + 400 + 60}), 0.01f);
    EXPECT_LT(glm::distance(camera->ScreenToGroundPoint({740, 1360}).value(), {2, 0, 15}), 1e-3f);
    EXPECT_LT(glm::distance(camera->ViewportPointToRay({1, 0.5f}).At(20), {5.4f, 0, 10}), 1e-3f);

    // Looking level or upwards, the ray from the screen's center doesn't meet the ground ahead, so
    // there is no point to return.
    for (const float pitch : {0.f, -30.f}) {
        camera->GetTransform().SetEuler({pitch, 0, 0});
        EXPECT_FALSE(camera->ScreenToGroundPoint({540, 960}));
    }
}

TEST_F(CameraTest, TheMainOneIsTheLastEnabled) {
    const auto first = Spawn<Camera>(R"({"engine::Camera": {}})");
    const auto second = Spawn<Camera>(R"({"engine::Camera": {}})");
    EXPECT_EQ(Camera::Main(), second);
    second->Owner().Destroy();
    Step();
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}
