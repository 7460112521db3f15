/*
 * Sends fingers, keys and text into scenes and checks who receives them, on the interface as well
 * as in the world. Input is queued and worked off by steps; a hit test picks the topmost control
 * that takes touches and, where the interface takes none, a collider in the world. Buttons append
 * their names to one string and witnesses write their events to another, so a single comparison
 * checks both the receivers and the order. The same hit test also answers which controls can be
 * reached and at which point.
 */
#include "Engine/Assets/Register.h"
#include "Engine/Core/Errors.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Group.h"
#include "Engine/Ui/HitTest.h"
#include "Engine/Ui/HoleMask.h"
#include "Support/UiTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace touch_tests {

/// Writes down the pointer events and the typing that it gets.
class Witness final : public Component,
                      public ui::IPointerHandler,
                      public ui::IDragHandler,
                      public ui::IKeyboardHandler {
public:
    void OnPointerDown(const ui::PointerEvent& event) override { Note("down ", event); }
    void OnPointerUp(const ui::PointerEvent& event) override { Note("up ", event); }
    void OnPointerClick(const ui::PointerEvent& event) override { Note("click ", event); }
    void OnBeginDrag(const ui::PointerEvent& event) override { Note("begin ", event); }
    void OnEndDrag(const ui::PointerEvent& event) override { Note("end ", event); }
    // Added without a space of its own, so a test that types has to bring one along to keep the
    // words apart.
    void OnText(std::string_view text) override { seen += text; }
    void OnKey(ui::Key) override { seen += "key "; }
    void OnFocusLost() override { seen += "blur "; }

    std::string seen;
    ui::PointerEvent last;

private:
    void Note(const char* what, const ui::PointerEvent& event) {
        seen += what;
        // Keeps the latest event for tests that look at its points, which the string leaves out.
        last = event;
    }
};
ENGINE_REGISTER(Witness)

class UiTouch : public support::UiTest {
protected:
    /// The buttons A and B, of 200 x 200 around (100, 100) and (400, 100), and after them `more`.
    void BuildButtons(const std::string& more = "{}") {
        // A and B share a parent with a group and a draw order, so a test can block or raise both
        // at once. `more` follows a comma and must be at least an empty object; as a later sibling
        // it lies above the buttons.
        Build(R"({"name": "Both", "ui::Group": {}, "ui::DrawOrder": {}, "children": [
            {"name": "A", "rect": {"anchor": "bottom-left", "size": [200, 200]}, "ui::Button": {},
             "children": [{"name": "Label", "ui::Solid": {}}]},
            {"name": "B", "rect": {"anchor": "bottom-left", "position": [300, 0], "size": [200, 200]},
             "ui::Button": {}}]},)" +
              more);
        for (const char* name : {"A", "B"}) {
            // Subscribed before any listener a test adds, so the name is noted even if a later one
            // throws or destroys the button.
            The<ui::Button>(name).clicked.Subscribe(&listener, [this, name] { clicks += name; });
        }
    }

    std::vector<std::string> Reachable() const {
        std::vector<std::string> names;
        for (const ui::ReachableControl& control : ui::ReachableControls()) {
            names.push_back(control.object->Name());
        }
        return names;
    }

    std::string clicks;
};

TEST_F(UiTouch, AButtonSinksAndClicksOnlyWhenReleasedOverIt) {
    BuildButtons();
    int taps = 0;
    The<ui::Button>("B").tapped.Subscribe(&listener, [&] { ++taps; });

    // At the very corner, which the sunk picture no longer covers. The touch area must stay as it
    // was, or a press at the edge would cancel itself.
    Press({1, 1});
    EXPECT_LT(ui::ScreenRect(Named("Label").GetRect()).Width(), 195);
    Lift({1, 1});
    EXPECT_EQ(clicks, "A") << "the edge stays under the finger while the button is sunk";

    // Pressed on A and released over B: neither clicks.
    Drag({100, 100}, {400, 100});
    Tap("B");
    The<ui::Button>("B").SetInteractable(false);
    Tap("B");
    EXPECT_EQ(clicks, "AB");
    EXPECT_EQ(taps, 1) << "B was dragged across and tapped while it was interactable";
    EXPECT_THAT(Reachable(), ElementsAre("A"));
    Wait(0.3);
    EXPECT_FLOAT_EQ(ui::ScreenRect(Named("Label").GetRect()).Width(), 200);
}

TEST_F(UiTouch, ACoveredButtonTakesNoTapUntilItIsLiftedOverTheCover) {
    // The cover hides A completely but ends at 450, so B, which spans 300 to 500, keeps a free
    // strip. It is fully transparent and still takes touches, while the glow above it fills the
    // screen and takes none.
    BuildButtons(R"({"name": "Cover", "rect": {"anchor": "bottom-left", "size": [450, 300]},
                     "ui::Solid": {"color": "#0000", "takesTouches": true}}, {"name": "Glow", "ui::Solid": {}})");
    Tap("A");
    Tap("B");
    EXPECT_EQ(clicks, "");
    EXPECT_FALSE(ui::ReachablePoint(Named("Label")));
    EXPECT_THAT(Reachable(), ElementsAre("B"));
    // B's middle at 400 is covered, so this succeeds only if the search finds a point in the strip
    // beyond 450.
    TapAt(ui::ReachablePoint(Named("B")).value());

    The<ui::DrawOrder>("Both").SetOrder(1);
    // The label is no button itself; a tap on it goes to its parent A.
    TapAt(ui::ReachablePoint(Named("Label")).value());
    EXPECT_EQ(clicks, "BA");
}

TEST_F(UiTouch, AGroupSwallowsTouchesOrLetsThemThrough) {
    BuildButtons(R"({"name": "Behind", "ui::DrawOrder": {"order": -1}, "ui::Solid": {"takesTouches": true},
                     "touch_tests::Witness": {}})");
    The<ui::Group>("Both").SetInteractable(false);
    // A group that is not interactable still stops the touch, so nothing arrives behind it.
    Tap("A");
    EXPECT_EQ(The<Witness>("Behind").seen, "");
    // Now the touch passes through to the witness behind, and the buttons still do not click.
    The<ui::Group>("Both").SetTakesTouches(false);
    Tap("A");
    EXPECT_EQ(The<Witness>("Behind").seen, "down up click ");
    EXPECT_EQ(clicks, "");
}

TEST_F(UiTouch, OnlyTheHoleOfAMaskLetsTouchesThroughAndItFollowsItsTarget) {
    BuildButtons(R"({"name": "Mask", "ui::HoleMask": {"target": "A", "hole": "Hole"},
                     "children": [{"name": "Hole", "rect": {}}]})");
    // Just inside the corner of A, so the hole has to cover the target's full rectangle. B lies
    // under the mask and gets nothing.
    TapAt({1, 199});
    Tap("B");
    Named("A").GetRect().SetAnchoredPosition({0, 900});
    Tap("A");
    EXPECT_EQ(clicks, "AA");
    EXPECT_THAT(Reachable(), ElementsAre("A"));
    EXPECT_THAT(ui::ScreenRect(Named("Hole").GetRect()), support::IsRect(0, 900, 200, 1100))
        << "the mask's hole child lies over the target";

    // Without a target the mask closes completely, and the hit test knows it before the next step.
    The<ui::HoleMask>("Mask").FitTo(nullptr);
    EXPECT_THAT(Reachable(), IsEmpty());
    Step();
    EXPECT_THAT(ui::ScreenRect(Named("Hole").GetRect()), support::IsRect(0, 900, 200, 1100))
        << "without a target it stays";
}

TEST_F(UiTouch, ASecondFingerOrALostFocusCancelsThePress) {
    BuildButtons();
    Press({100, 100}, 1);
    // The second finger takes over: the press on A is dropped, and lifting the first finger clicks
    // nothing. The second is a press of its own and clicks B.
    Press({400, 100}, 2);
    EXPECT_FALSE(The<ui::Button>("A").IsPressed());
    Lift({100, 100}, 1);
    Lift({400, 100}, 2);

    Press({100, 100});
    // The finger is still down, but its later release must not count as a click.
    input.CancelPointers();
    Lift({100, 100});
    EXPECT_EQ(clicks, "B");
}

TEST_F(UiTouch, TwoTapsInOneFrameNeverClickAButtonThatTheFirstDestroyed) {
    BuildButtons();
    The<ui::Button>("A").clicked.Subscribe(&listener, [&] { Named("A").Destroy(); });
    // All three taps are queued before any is handled, so the second still aims at a button that
    // is gone by its turn.
    for (const Vec2& point : {Vec2(100, 100), Vec2(100, 100), Vec2(400, 100)}) {
        input.PointerDown(0, point);
        input.PointerUp(0, point);
    }
    // A release ends the input of a frame, so three taps need three steps.
    Step(3);
    EXPECT_EQ(clicks, "AB");
}

TEST_F(UiTouch, AFrameCountsItsPressesThoughATapComesAndGoesWithinIt) {
    BuildButtons();
    input.PointerDown(0, {100, 100});
    input.PointerUp(0, {100, 100});
    input.PointerDown(0, {400, 100});
    // Handles the first press and its release, and leaves the second press for the next step. That
    // way a tap shorter than a frame is still counted as a press.
    Step();
    EXPECT_EQ(input.PressesThisFrame(), 1) << "the release ends the frame's input";
    EXPECT_FALSE(input.IsPointerDown());
    EXPECT_EQ(clicks, "A");
    Step();
    EXPECT_EQ(input.PressesThisFrame(), 1);
    Press({100, 100}, 1);
    EXPECT_EQ(input.PressesThisFrame(), 1) << "a second finger lands even as it cancels the first";
    Step();
    EXPECT_EQ(input.PressesThisFrame(), 0);
}

TEST_F(UiTouch, SurvivesAThrowingListenerAndAButtonThatGoesWhileHeld) {
    BuildButtons();
    The<ui::Button>("A").clicked.Subscribe(&listener, [] { throw Error("broken"); });
    Tap("A");
    // The error is logged and goes no further, so the input goes on working for the taps below.
    EXPECT_EQ(TakeErrors("broken"), 1);

    Press({100, 100});
    // The button goes while the finger holds it; the release must then neither reach it nor block
    // the next press.
    Named("A").Destroy();
    Step();
    Lift({130, 130});
    Tap("B");
    EXPECT_EQ(clicks, "AB");
}

TEST_F(UiTouch, TypingGoesToTheFocusUntilAPressElsewhere) {
    BuildButtons(R"({"name": "Field", "rect": {"anchor": "top", "size": [400, 100]},
                     "ui::Solid": {"takesTouches": true}, "touch_tests::Witness": {}})");
    input.SetFocus(The<Witness>("Field"));
    input.TypeText("hi ");
    // A tap on the field that already has the focus does not take it away, so no "blur " comes
    // before the key.
    Tap("Field");
    input.PressKey(ui::Key::Enter);
    // The press on A ends the focus, and the text typed after it reaches no one.
    Tap("A");
    input.TypeText("lost");
    Step();
    EXPECT_EQ(The<Witness>("Field").seen, "hi down up click key blur ");
    EXPECT_FALSE(input.WantsText());
}

class UiWorldTouch : public UiTouch {
protected:
    /// Looks straight down at 100 pixels a unit, with the origin in the middle of the screen.
    UiWorldTouch() {
        // On the ground, a world point (x, 0, z) appears at (540 + 100x, 960 + 100z). The enemy's
        // collider sits on a child while its witness is on the parent. The blast hangs above it,
        // nearer to the camera, and has no handler.
        world = Spawn(R"({"children": [
            {"name": "Camera", "position": [0, 30, 0], "rotation": [90, 0, 0], "engine::Camera": {}},
            {"name": "Ground", "position": [0, -0.5, 0], "engine::BoxCollider": {"size": [8, 1, 30]},
             "touch_tests::Witness": {}},
            {"name": "Enemy", "position": [2, 0, 3], "touch_tests::Witness": {},
             "children": [{"name": "Body", "position": [0, 1, 0], "engine::SphereCollider": {"radius": 0.5}}]},
            {"name": "Blast", "position": [2, 4, 3], "engine::SphereCollider": {"radius": 1}}]})");
        ground = world->Find("Ground")->Get<Witness>();
        enemy = world->Find("Enemy")->Get<Witness>();
    }

    Ref<SceneObject> world;
    Ref<Witness> ground;
    Ref<Witness> enemy;
};

TEST_F(UiWorldTouch, TheInterfaceComesFirstThenTheNearestColliderWithAHandler) {
    BuildButtons();
    Tap("B");
    // The blast is hit first on the way down, but without a handler it must not shield the enemy.
    Press(ui::ReachablePoint(enemy->Owner()).value());
    enemy->GetTransform().Translate({0, 0, -2});
    // Lifted where the enemy stood before it moved; the click still goes to the object that was
    // pressed, not to the ground now under the finger.
    Lift({740, 1260});
    EXPECT_EQ(clicks, "B");
    EXPECT_EQ(enemy->seen, "down up click ") << "even though it walked away";
    EXPECT_EQ(ground->seen, "");
}

TEST_F(UiWorldTouch, ADragCarriesTheCurrentAndThePressWorldPoints) {
    Drag({540, 960}, {240, 1460});
    // The finger is released over the object it pressed, so a click comes despite the drag, and
    // before the drag's end.
    EXPECT_EQ(ground->seen, "down begin up click end ");
    EXPECT_LT(glm::distance(ground->last.pressWorldPoint, Vec3(0, 0, 0)), 0.01f);
    // 300 pixels left and 500 up from the origin are -3 and 5 units.
    EXPECT_LT(glm::distance(ground->last.worldPoint, Vec3(-3, 0, 5)), 0.01f);

    ground->seen.clear();
    // Ends at x = (20 - 540) / 100 = -5.2, while the ground stops at -4. So there is no click, and
    // the world point falls back to zero.
    Drag({640, 960}, {20, 960});
    EXPECT_EQ(ground->seen, "down begin up end ");
    EXPECT_EQ(ground->last.worldPoint, Vec3(0)) << "off the ground";
}

}  // namespace touch_tests
