/*
 * Tests separate pieces of the legacy prototype without a game scene: pointer and drag detectors,
 * the search for the ground under the pointer, and the tip, boot and roots animations. Each piece
 * is spawned from inline JSON, in part over a template whose fields the JSON overrides. A test
 * then sends events itself or lets time pass, and reads the result from listeners, transforms,
 * colours or particles. Most waits add up within a test, so changing one shifts the moment of
 * every check after it.
 */
#include "Engine/Core/Registry.h"
#include "Engine/Core/Screen.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Input.h"
#include "Game/Legacy/Interactions/DragDetector.h"
#include "Game/Legacy/Interactions/InteractionsDetector.h"
#include "Game/Legacy/Interactions/PointerDetector.h"
#include "Game/Legacy/Spells/Animations/BootKickAnimation.h"
#include "Game/Legacy/Spells/SpellsUI/FireballTipAnimation.h"
#include "Game/Legacy/Spells/Views/TentacleRootsView.h"
#include "Support/EngineTest.h"

namespace {

using namespace legacy;

class PrototypePieces : public support::EngineTest {
protected:
    // The fields are pasted between braces as they come, so they must be the inside of a JSON
    // object. The result is the rect of Hand, whose parent also holds the other parts of the tip,
    // such as Circle.
    engine::Ref<engine::RectTransform> Tip(const std::string& fields) {
        return Spawn(R"({"template": "dev/prototype/FireballTip.json", "legacy::FireballTipAnimation": {)" +
                     fields + "}}")
            ->Find("Hand")
            ->GetRect();
    }
};

struct Listener : engine::Object, IPointerListener, IDragListener {
    void OnPointerDown(const ui::PointerEvent&) override {
        heard += "down ";
        // The word is noted before the throw, so a test can tell that the call arrived although it
        // failed.
        throw engine::InvalidOperationError("Broken listener");
    }
    void OnBeginDrag(const ui::PointerEvent&) override { heard += "begin "; }
    void OnDrag(const ui::PointerEvent&) override { heard += "drag "; }
    void OnEndDrag(const ui::PointerEvent&) override { heard += "end "; }

    std::string heard;
};

TEST_F(PrototypePieces, DetectorsTellEachListenerOnceAndSkipMovesOverNothing) {
    const auto pointer = Spawn<PointerDetector>(R"({"legacy::PointerDetector": {}})");
    const auto drag = Spawn<DragDetector>(R"({"legacy::DragDetector": {}})");
    const auto first = std::make_shared<Listener>();
    const auto second = std::make_shared<Listener>();
    // The first listener is added twice on purpose: a second entry would double its words.
    for (const auto& listener : {first, first, second}) {
        pointer->AddListener(listener);
        drag->AddListener(listener);
    }
    drag->RemoveListener(second);

    pointer->OnPointerDown({});
    drag->OnBeginDrag({});
    // The event without a world point is dropped and the next one passes, which leaves a single
    // "drag " in the text.
    drag->OnDrag({});
    drag->OnDrag({.worldPoint = {0, 0, 1}});
    drag->OnEndDrag({});
    EXPECT_EQ(first->heard, "down begin drag end ");
    EXPECT_EQ(second->heard, "down ");
    // Both listeners threw, so the error of the first did not keep the second from being told.
    EXPECT_EQ(TakeErrors("Broken listener"), 2);
}

TEST_F(PrototypePieces, TheGroundIsFoundOnScreenUnlessTheInterfaceCoversIt) {
    // From a height of 20 the camera looks straight down, so the middle of the screen falls on the
    // ground at (0, 0, 3).
    const auto camera =
        Spawn<engine::Camera>(R"({"position": [0, 20, 3], "rotation": [90, 0, 0], "engine::Camera": {}})");
    InteractionsDetector detector(camera, 4);
    const auto detectsAt = [&](engine::Vec2 point) {
        // The step comes between press and detection so that the input has taken in the new
        // pointer position.
        engine::Single<ui::Input>().PointerDown(0, point);
        Step();
        detector.Detect();
        return detector.IsDetected();
    };
    const engine::Vec2 middle = engine::Screen::Size() / 2.f;

    EXPECT_FALSE(detectsAt({0, middle.y}));
    EXPECT_TRUE(detectsAt(middle));
    EXPECT_LT(glm::distance(detector.GetResult(), {0, 0, 3}), 0.01f);
    // The top of this sphere is at y = 2, between the camera and the ground, so the nearer hit has
    // to win.
    Spawn(R"({"position": [0, 0, 3], "engine::SphereCollider": {"radius": 2}})");
    EXPECT_TRUE(detectsAt(middle));
    EXPECT_NEAR(detector.GetResult().y, 2, 0.01f);

    Spawn(R"({"style": ["Screen", "Backdrop"]})");
    EXPECT_FALSE(detectsAt(middle));
    // The first cover is still there. One more on the HardPointerMask layer makes the ground
    // detectable again.
    Spawn(R"({"style": ["Screen", "Backdrop"], "layer": "HardPointerMask"})");
    EXPECT_TRUE(detectsAt(middle));
}

TEST_F(PrototypePieces, TheTipHandWalksItsBlocks) {
    const auto hand = Tip(R"("loop": false, "initAngle": 10, "animationBlocks": [
        {"moveType": "Set", "move": [100, 0], "duration": 1},
        {"move": [0, 50], "angle": 90, "duration": 0.5, "subAnimation": "ArrowAnimation"}])");
    // Three seconds outlast both blocks (1 + 0.5). "Set" puts the hand at (100, 0), the second
    // block adds (0, 50), and its 90 degrees add to the initial 10.
    Wait(3);
    EXPECT_EQ(hand->AnchoredPosition(), engine::Vec2(100, 50));
    EXPECT_NEAR(hand->LocalEuler().z, 100, 0.01f);
}

TEST_F(PrototypePieces, TheTipsFadeEndsOnTheAlphaThatItBeganWith) {
    const auto hand = Tip(R"("loop": false, "initCircleAlpha": 0.6, "circleAlphaFrom": 1, "circleAlphaTo": 0,
        "circleAlphaDuration": 0.5, "circleAlphaCurve": [0, 1],
        "animationBlocks": [{"duration": 1, "subAnimation": "TapAnimationAlpha"}])");
    const ui::Element& circle = *hand->Owner().Parent()->Find("Circle")->Get<ui::Element>();
    // Halfway through the 0.5 s fade from 1 to 0 the alpha is near 0.5; the tolerance allows for
    // the length of a frame.
    Wait(0.25);
    EXPECT_NEAR(circle.GetColor().a, 0.5f, 0.04f);
    // At 0.75 s the fade is over but its one-second block is not, and the alpha is already back at
    // 0.6 instead of staying at 0.
    Wait(0.5);
    EXPECT_FLOAT_EQ(circle.GetColor().a, 0.6f);
}

TEST_F(PrototypePieces, ALoopingTipThatTakesNoTimeLetsTheGameGoOn) {
    Tip(R"("animationBlocks": [])");
    const auto hand = Tip(R"("moveFrom": [1, 0], "animationBlocks": [{"move": [5, 0]}])");
    // A loop that takes no time must still give up each frame, or these steps would not return.
    // Each pass also starts from moveFrom: 1 + 5 = 6, however many passes have run.
    Step(3);
    EXPECT_EQ(hand->AnchoredPosition(), engine::Vec2(6, 0));
}

TEST_F(PrototypePieces, TheBootsScaleOvershootsWithItsCurveButItsSwingDoesNot) {
    const auto boot =
        Spawn<BootKickAnimation>(R"({"template": "dev/prototype/BootKick.json", "legacy::BootKickAnimation": {
        "testAutoAnimation": false,
        "spawnAnimation": {"scaleTransform": "Hip", "toScale": 2, "duration": 0.2, "curve": 1.5},
        "animationDatas": [{"toAngle": [0, 0, 40], "bootRotationDuration": 1, "kickAnimationCurve": 1.5}]}})");
    const engine::Transform& hip = boot->Owner().Find("View/Hip")->GetTransform();
    boot->StartAnimation();
    Wait(0.5);
    // The curve's 1.5 carries the scale beyond its target, 2 * 1.5 = 3, while the swing below
    // stops at 40 and does not reach 60.
    EXPECT_FLOAT_EQ(hip.LocalScale().x, 3);
    EXPECT_NEAR(hip.LocalEuler().z, 40, 0.01f);
    EXPECT_TRUE(boot->IsAnimationPlaying());
    EXPECT_TRUE(StepUntil([&] { return !boot->IsAnimationPlaying(); }));
}

TEST_F(PrototypePieces, TheBootsRushGivesOffParticlesOnlyWhileItKicks) {
    const auto boot = Spawn<BootKickAnimation>(R"({"template": "dev/prototype/BootKick.json"})");
    const auto rush = boot->Owner().Find("View/Hip/Boot/Rush")->Get<engine::ParticleSystem>();
    const auto live = [&] { return rush->Particles().size(); };
    Wait(0.6);  // winding up
    EXPECT_TRUE(rush->Owner().IsActive());
    EXPECT_FALSE(rush->IsEmissionEnabled());
    EXPECT_EQ(live(), 0u);
    Wait(0.35);  // kicking
    EXPECT_TRUE(rush->IsEmissionEnabled());
    EXPECT_GT(live(), 0u);
    Wait(0.35);  // settling, while the loop plays on and its last particles fade
    // The system goes on playing with its emission off, which lets the live particles fade out
    // instead of vanishing.
    EXPECT_TRUE(rush->IsEmitting());
    EXPECT_FALSE(rush->IsEmissionEnabled());
    Wait(0.3);
    EXPECT_EQ(live(), 0u);
}

TEST_F(PrototypePieces, TheRootsDemoOutlivesRootsThatDestroyThemselves) {
    const auto roots = Spawn<TentacleRootsView>(
        R"({"legacy::TentacleRootsDemo": {"tentacleRootsView": "Roots"}, "children": [
        {"name": "Roots", "template": "dev/prototype/Roots.json",
         "legacy::TentacleRootsView": {"rotationDuration": 1, "needDestroyDelay": true, "destroyDelay": 1.5}}]})");
    Wait(3.3);
    EXPECT_TRUE(roots);
    Wait(5);
    // The reference turns false once its object is destroyed, somewhere between 3.3 s and 8.3 s,
    // while the demo that points to the roots is still running.
    EXPECT_FALSE(roots);
}

}  // namespace
