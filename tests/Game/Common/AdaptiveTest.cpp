/*
 * Exercises the layout helpers that react to screen shape, other rects, scroll lists and the
 * camera. Each test builds a small scene from JSON or calls a static helper, drives it by a direct
 * call, a shown page or elapsed game time, then compares the resulting rects and positions. The
 * screen size and the time scale are global state, so tests that need a certain value set it
 * themselves before they build or step.
 */
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/ScrollView.h"
#include "Game/Common/Adaptive/AspectRatioCanvasScalerChanger.h"
#include "Game/Common/Adaptive/ScrollViewFocusFunctions.h"
#include "Game/Common/Adaptive/TestScript.h"
#include "Support/UiTest.h"

using namespace common;
using engine::Vec2;
using engine::Vec3;

namespace {

using Adaptive = support::UiTest;

// The anchors span 20 by 40 and the square 10 by 10. Into takes the smaller ratio, 20 / 10 = 2,
// giving 20 by 20; Outer takes the larger, 40 / 10 = 4, giving 40 by 40. Alignment shares out the
// difference per axis: at 0.5 the Outer square overhangs 10 on both sides in x, at 1 the whole 20
// falls on the left.
TEST_F(Adaptive, ASquareFitsIntoOrCoversItsAnchors) {
    const SquarePoints anchors({0, 0, 20}, {20, 0, 20}, {10, 0, 40}, {10, 0, 0});
    const SquarePoints square({-5, 0, 0}, {5, 0, 0}, {0, 0, 5}, {0, 0, -5});
    const auto edges = [&](Vec2 alignment, FitMode mode) {
        const auto fit = SquareInSquareFitCalculations::GetNewSquarePoints(anchors, square, alignment, mode);
        return engine::Rect{{fit.Left().x, fit.Bottom().z}, {fit.Right().x, fit.Top().z}};
    };
    EXPECT_THAT(edges(Vec2(0.5f), FitMode::Into), support::IsRect(0, 10, 20, 30));
    EXPECT_THAT(edges(Vec2(0.5f), FitMode::Outer), support::IsRect(-10, 0, 30, 40));
    EXPECT_THAT(edges(Vec2(0), FitMode::Into), support::IsRect(0, 0, 20, 20));
    EXPECT_THAT(edges(Vec2(1), FitMode::Outer), support::IsRect(-20, 0, 20, 40));
}

// Min and Max span 8 by 20 and the authored square is 2 by 2, so it grows by 4 to 8 by 8. Centred
// on z = 10 it reaches from 6 to 14, which puts T at (4, 0, 14).
TEST_F(Adaptive, TheTryOutMovesTheSquaresObjects) {
    const auto script = Spawn<TestScript>(R"({"common::TestScript": {"needDrawGizmos": true,
        "left": "L", "right": "R", "top": "T", "bottom": "B",
        "leftAnchor": "Min", "rightAnchor": "Max", "topAnchor": "Max", "bottomAnchor": "Min"},
        "children": [{"name": "L", "position": [-1, 0, 0]}, {"name": "R", "position": [1, 0, 0]},
                     {"name": "T", "position": [0, 0, 1]}, {"name": "B", "position": [0, 0, -1]},
                     {"name": "Min"}, {"name": "Max", "position": [8, 0, 20]}]})");
    script->FitSquare();
    EXPECT_EQ(script->Owner().Find("T")->GetTransform().Position(), Vec3(4, 0, 14));
}

TEST_F(Adaptive, AWiderScreenIsScaledMoreByItsHeight) {
    const auto changer = Spawn<AspectRatioCanvasScalerChanger>(R"({"rect": {}, "ui::Canvas": {"match": 0.2},
        "common::AspectRatioCanvasScalerChanger": {"canvasScaler": "."}})");
    // The aspect 1260 / 1920 = 0.65625 is itself the blend weight: 0.2 + 0.8 * 0.65625 = 0.725.
    // The widest screen comes first, so the final 0.2 also proves that the authored match is
    // remembered rather than read back from the last pass.
    for (const auto& [width, match] : {std::pair(1440.f, 1.f), {1260.f, 0.725f}, {1080.f, 0.2f}}) {
        engine::Screen::Resize({width, 1920});
        changer->PreformAction();
        EXPECT_FLOAT_EQ(changer->Owner().Get<ui::Canvas>()->Match(), match);
    }
}

TEST_F(Adaptive, APageIsAdjustedAlikeHoweverOftenItShows) {
    engine::Screen::Resize({1440, 1920});
    Build(R"({"name": "Page", "ui::Container": {},
        "common::PageAdaptiveUIPipeline": {"pageView": ".", "elements": ["Banner", "List"]}, "children": [
        {"name": "Banner", "rect": {"anchor": [0.5, 1], "size": [100, 100]},
         "common::AspectRatioRectTransformResizer": {"targetRectTransform": ".", "canvas": "Canvas"}},
        {"name": "List", "rect": {"anchor": "center", "size": [100, 100]},
         "common::RectTransformSizer": {"changeTransform": ".", "targetTransform": "Tabs", "canvas": "Canvas"}},
        {"name": "Tabs", "rect": {"anchor": "bottom", "size": [100, 200]}}]})");
    // The second round would expose a resizer that works from its own last result. List keeps its
    // top at 960 + 50 = 1010 while its bottom moves to 200, the top edge of Tabs.
    for (int i = 0; i < 2; ++i) {
        The<ui::Container>("Page").ShowAtOnce();
        EXPECT_THAT(RectOf("Banner"), support::IsRect(670, 1152, 770, 1920));
        EXPECT_THAT(RectOf("List"), support::IsRect(670, 200, 770, 1010));
        The<ui::Container>("Page").HideAtOnce();
    }
}

TEST_F(Adaptive, ASizerAskedToActOnStartWaitsItsDelayInGameTime) {
    Build(R"({"name": "Tabs", "rect": {"anchor": "bottom", "size": [100, 200]}},
        {"name": "Early", "rect": {"anchor": "center", "size": [100, 100]}, "common::RectTransformSizer":
         {"changeTransform": ".", "targetTransform": "Tabs", "canvas": "Canvas", "performOnStart": true}},
        {"name": "Idle", "rect": {"anchor": "center", "size": [100, 100]}, "common::RectTransformSizer":
         {"changeTransform": ".", "targetTransform": "Tabs", "canvas": "Canvas"}})");
    // Idle shares Early's authored rect and is not asked to act on start, so it supplies the
    // untouched value to compare with.
    const engine::Rect authored = RectOf("Idle");
    // With game time frozen, half a second of waiting must not use up the delay.
    engine::Time::SetScale(0);
    Wait(0.5f);
    EXPECT_EQ(RectOf("Early"), authored);
    engine::Time::SetScale(1);
    Step();
    EXPECT_EQ(RectOf("Early"), authored);
    Wait(0.05f);
    EXPECT_THAT(RectOf("Early"),
                support::IsRect(authored.min.x, RectOf("Tabs").max.y, authored.max.x, authored.max.y));
    EXPECT_EQ(RectOf("Idle"), authored);
}

TEST_F(Adaptive, AListCentresAnItemAsFarAsItCanScroll) {
    Build(
        R"({"name": "List", "rect": {"size": [400, 400]}, "ui::ScrollView": {"content": "Items"}, "children": [
        {"name": "Items", "rect": {"anchor": "fill-top", "size": [0, 2000]}, "children": [
          {"name": "First", "rect": {"anchor": "top", "size": [100, 100]}},
          {"name": "Later", "rect": {"anchor": "top", "position": [0, -1200], "size": [100, 100]}}]}]})");
    auto& list = The<ui::ScrollView>("List");
    Finish(ScrollViewFocusFunctions::FocusOnItemCoroutine(list, Named("Later").GetRect(), 4));
    // The content can travel 2000 - 400 = 1600, enough to bring Later to the middle of the view.
    // First lies at the very top, so the scroll stops at its limit, 1.
    EXPECT_NEAR(RectOf("Later").Center().y, 960, 0.1f);
    ScrollViewFocusFunctions::FocusOnItem(list, Named("First").GetRect());
    EXPECT_FLOAT_EQ(list.NormalizedPosition().y, 1);
}

TEST_F(Adaptive, AnObjectFacesTheCameraItFoundAtStart) {
    const auto first = Spawn(R"({"position": [5, 0, 0], "engine::Camera": {}})");
    const auto object = Spawn(R"({"common::LookAtCameraTransform": {}})");
    Step();
    EXPECT_NEAR(object->GetTransform().Forward().x, 1, 1e-4f);
    // A second camera appears and the first changes sides. Facing -x shows that the object still
    // follows the first one and reads its position anew.
    Spawn(R"({"position": [0, 0, 5], "engine::Camera": {}})");
    first->GetTransform().SetPosition({-5, 0, 0});
    Step();
    EXPECT_NEAR(object->GetTransform().Forward().x, -1, 1e-4f);
}

}  // namespace
