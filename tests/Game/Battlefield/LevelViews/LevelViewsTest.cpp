/*
 * Checks level geometry in a running match: the castle and spawn area of each level variant, the
 * fallbacks for unknown variants, and the camera's framing of the map. The level view in use is
 * reached through the context, so it has to be fetched again after SpawnLevelView replaces it.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Screen.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/World.h"
#include "Game/Battlefield/Cameras/MapSquarePoints.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Battlefield/LevelViews/LevelViewSpawner.h"
#include "Game/Battlefield/LevelViews/StageMiniatureCollection.h"
#include "Support/GameSandboxTest.h"

using namespace battlefield;

namespace {

using LevelViews = support::SandboxTest;

TEST_F(LevelViews, EveryVariantHasACastleAcrossTheWayOfItsEnemies) {
    Play({Wave(1, 0, 0, 60)});
    for (const auto variant : engine::EnumValues<LevelViewTemplateVariant>()) {
        SCOPED_TRACE(engine::EnumName(variant));
        const engine::Ref<LevelViewLinks> previous = Context().LevelViewLinks();
        engine::FindInScene<LevelViewSpawner>()->SpawnLevelView(variant);
        Step();
        // The reference goes empty once the old view is destroyed, which must have happened within
        // one frame.
        EXPECT_FALSE(previous);

        const LevelViewLinks& links = *Context().LevelViewLinks();
        const engine::Bounds castle = links.CastleCollider()->GetBounds();
        const engine::Bounds spawn = links.SpawnCollider()->GetBounds();
        // The castle must span the whole width of the spawn area, and its collider must contain
        // height 1, the height at which FindClosestTarget puts its result.
        EXPECT_TRUE(castle.min.x < spawn.min.x && spawn.max.x < castle.max.x);
        EXPECT_TRUE(castle.min.y < 1 && 1 < castle.max.y);
        EXPECT_EQ(links.CastleCollider()->Owner().Get<Health>(), links.CastleHealth());
    }
}

TEST_F(LevelViews, AMissingVariantFallsBackToTheFirst) {
    Play();
    engine::FindInScene<LevelViewSpawner>()->SpawnLevelView(LevelViewTemplateVariant{77});
    EXPECT_EQ(TakeErrors("not found in LevelViewVariantsCollection"), 1);

    const auto miniatures = engine::LoadAsset<StageMiniatureCollection>("configs/levels/Miniatures.json");
    for (const auto variant : engine::EnumValues<StageMiniatureVariant>()) {
        EXPECT_NE(miniatures->GetStageMiniatureSprite(variant, false),
                  miniatures->GetStageMiniatureSprite(variant, true));
    }
    EXPECT_EQ(miniatures->GetStageMiniatureSprite(StageMiniatureVariant{77}, false),
              miniatures->GetStageMiniatureSprite({}, false));
    // One error for the unknown value 77 also means that the lookups of declared variants before
    // it logged none.
    EXPECT_EQ(TakeErrors("not found in StageMiniatureCollection"), 1);
}

TEST_F(LevelViews, TheCameraShowsThePlayfieldTightlyOnEveryScreen) {
    Play();
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    const float height = camera->GetTransform().Position().y;
    const MapSquarePoints& map = *Context().LevelViewLinks()->MapSquarePoints();
    for (const glm::ivec2& size : {glm::ivec2(540, 1260), {540, 960}, {768, 1024}}) {
        Resize(size);
        Step(2);
        const auto seen = [&](engine::Ref<engine::Transform> point) {
            return camera->WorldToViewportPoint(point->Position());
        };
        // The gaps between the map's outer points and the screen edges, in viewport units from 0
        // to 1. A minimum of 0 means that none of these points is cut off and at least one touches
        // an edge; equal left and right gaps keep the map centred.
        const float spare[] = {seen(map.LeftPoint()).x, 1 - seen(map.RightPoint()).x,
                               seen(map.BottomPoint()).y, 1 - seen(map.TopPoint()).y};
        EXPECT_NEAR(std::ranges::min(spare), 0, 1e-3) << size.y;
        EXPECT_NEAR(spare[0], spare[1], 1e-3);
        EXPECT_EQ(camera->GetTransform().Position().y, height);
    }
}

}  // namespace
