/*
 * Drives windows, views, popups and UI animations through simulated taps and waits, then checks
 * what is drawn, what can be touched and which events came. BuildWindow lays a window over a
 * full-screen button and logs its visibility changes into one string, so a test can compare a
 * whole sequence of events at once. A wait's length matters against the panel's timings: a 0.2 s
 * delay, a 0.4 s show and a 0.3 s hide.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/Animation.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/HitTest.h"
#include "Engine/Ui/Popup.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/View.h"
#include "Support/UiTest.h"

using namespace engine;
using support::IsRect;

namespace {

class UiWindow : public support::UiTest {
protected:
    /// A screen-wide button that opens a window, whose panel closes it.
    ui::Container& BuildWindow(const std::string& fields = "") {
        // The fields are pasted inside the braces of the Container object, so they must be
        // complete JSON members without a trailing comma. An empty string leaves the container at
        // its defaults.
        Build(R"({"name": "Open", "ui::Button": {"clicked": ["Window.Show"]}},
            {"name": "Window", "ui::Container": {)" +
              fields + R"(}, "ui::Solid": {"takesTouches": true}, "children": [
                {"name": "Panel", "rect": {"anchor": "center", "size": [400, 400]}, "ui::Button": {"clicked": ["Hide"]},
                 "ui::Transition": {"effect": "Slide", "delay": 0.2, "showTime": 0.4, "hideTime": 0.3}}]})");
        auto& window = The<ui::Container>("Window");
        // Subscribed after the build, so a state the window starts in is not logged.
        window.visibilityChanged.Subscribe(&listener,
                                           [this](ui::Visibility now) { states += EnumName(now) + " "; });
        return window;
    }

    // Where the element is drawn, animation included. RectOf gives the layout rectangle, which a
    // slide does not move.
    Rect Seen(std::string_view name) const { return ui::ScreenRect(Named(name).GetRect()); }
    bool IsSeen(std::string_view name) const { return ui::AppearanceOf(Named(name)).visible; }

    std::string states;
};

// The show lasts 0.2 + 0.4 = 0.6 s, and with the time scale at 0 it has to run on real time. The
// checks fall at 0.1 s (still in the delay), 0.3 s (sliding), 0.55 s (not finished) and 0.65 s (at
// rest).
TEST_F(UiWindow, OpensAndClosesOnRealTimeAndWaitsForItsSlowestPiece) {
    Time::SetScale(0);
    ui::Container& window = BuildWindow();
    EXPECT_THAT(ui::VisibleElements(), testing::IsEmpty());
    EXPECT_TRUE(Named("Panel").IsActive());
    EXPECT_FLOAT_EQ(window.ShowDuration(), 0.6f);

    Tap("Open");
    Wait(0.1);
    EXPECT_FALSE(IsSeen("Panel"));
    Wait(0.2);
    EXPECT_LT(Seen("Panel").min.y, 700);
    EXPECT_THAT(RectOf("Panel"), IsRect(340, 760, 740, 1160)) << "the transform stays where it is";
    Wait(0.25);
    EXPECT_EQ(states, "IsShowing ");
    Wait(0.1);
    EXPECT_THAT(Seen("Panel"), IsRect(340, 760, 740, 1160));

    Tap("Panel");
    // Lands on the window while it closes. Had it reached the button below, another IsShowing
    // would be in the log.
    Tap("Open");
    EXPECT_THAT(ui::ReachableControls(), testing::IsEmpty()) << "a closing window swallows taps";
    Wait(0.35);
    EXPECT_EQ(states, "IsShowing Visible IsHiding Hidden ");
    EXPECT_TRUE(ui::ReachablePoint(Named("Open")));
}

// The first Hide meets a hidden window and the Show a visible one, so neither logs anything.
// HideAtOnce cuts the running hide short, and the one second wait would expose a second Hidden
// from the animation it replaced.
TEST_F(UiWindow, AtOnceRaisesBothEventsAndRepeatsRaiseNone) {
    ui::Container& window = BuildWindow(R"("showFinished": [{"call": "Open.SetActive", "with": false}])");
    window.Hide();
    window.ShowAtOnce();
    window.Show();
    EXPECT_EQ(states, "IsShowing Visible ");
    EXPECT_FALSE(Named("Open").IsActive());
    EXPECT_THAT(Seen("Panel"), IsRect(340, 760, 740, 1160));

    window.Hide();
    window.HideAtOnce();
    Wait(1);
    EXPECT_EQ(states, "IsShowing Visible IsHiding Hidden ");
}

// Hiding 0.3 s into the show must start from the panel's current place, not jump to the open
// position. Visible is missing from the log because that show never finished.
TEST_F(UiWindow, TurnsRoundWhereItIsEvenFromItsOwnListener) {
    ui::Container& window = BuildWindow();
    window.Show();
    Wait(0.3);
    const Rect before = Seen("Panel");
    window.Hide();
    EXPECT_EQ(Seen("Panel"), before);
    Wait(1);

    // The listener hides the window from inside ShowAtOnce, which must then not carry on to
    // Visible.
    window.showStarted.Subscribe(&listener, [&] { window.HideAtOnce(); });
    window.ShowAtOnce();
    Wait(1);
    EXPECT_EQ(states, "IsShowing IsHiding Hidden IsShowing IsHiding Hidden ");
    EXPECT_FALSE(IsSeen("Window"));
}

// The automatic hide counts from the end of the show: 0.6 + 1 = 1.6 s, and hidden at 1.9 s. The
// checks at 1.5 s and 2 s lie on either side. With "deactivates" the children are inactive while
// the window is hidden.
TEST_F(UiWindow, CanHideByItselfAndDeactivate) {
    ui::Container& window = BuildWindow(R"("deactivates": true, "autoHideDelay": 1)");
    EXPECT_FALSE(Named("Panel").IsActive());
    Tap("Open");
    Wait(1.5);
    EXPECT_TRUE(window.IsVisible() && IsSeen("Panel"));
    Wait(0.5);
    EXPECT_TRUE(window.IsHidden());
    EXPECT_FALSE(Named("Panel").IsActive());
}

// No time passes here: switching the canvas off completes the running hide, and a show under an
// inactive canvas goes straight to Visible.
TEST_F(UiWindow, EndsItsAnimationWhenDeactivated) {
    ui::Container& window = BuildWindow(R"("start": "Visible")");
    window.Hide();
    canvas->SetActive(false);
    window.Show();
    EXPECT_EQ(states, "IsHiding Hidden IsShowing Visible ");
}

// Store starts inactive and still opens by its id. Opening it hides Home, which shares its group,
// while Bar has no group and stays.
TEST_F(UiWindow, AViewIsFoundByNameAndReplacesThoseOfItsGroup) {
    Build(R"({"name": "Go", "ui::Button": {"opensView": "Store"}},
             {"ui::View": {"id": "Home", "group": "Pages", "start": "Showing"}},
             {"active": false, "ui::View": {"id": "Store", "group": "Pages"}},
             {"ui::View": {"id": "Bar", "start": "Visible"}})");
    EXPECT_TRUE(ui::View::Named("Home")->IsShown());
    Tap("Go");
    Wait(0.5);
    EXPECT_TRUE(ui::View::Named("Store")->IsVisible());
    EXPECT_TRUE(ui::View::Named("Home")->IsHidden());
    EXPECT_TRUE(ui::View::Named("Bar")->IsVisible());
    EXPECT_THROW(ui::View::Named("Nowhere"), KeyNotFoundError);
}

// Yes sits in the middle of the screen, so a tap aimed at the screen-wide Open button hits it
// instead. The empty log shows that no tap got through to the window's button.
TEST_F(UiWindow, APopupAnswersOnceOverEverythingAndThenGoes) {
    AddFile("templates/popups/Ask.json",
            R"({"rect": {}, "ui::Popup": {"text": "Body", "buttons": ["No", "Yes"]},
        "children": [{"name": "Body", "ui::Text": {}}, {"name": "No", "ui::Button": {}},
                     {"name": "Yes", "rect": {"anchor": "center", "size": [200, 200]}, "ui::Button": {}}]})");
    BuildWindow();
    int bought = 0;
    const auto ask = [&](const Object* owner) {
        const Ref<ui::Popup> popup = ui::Popup::Create("Ask");
        // Actions pair with the template's buttons by position: the empty one belongs to No, the
        // counter to Yes.
        popup->SetTexts("Buy", "Sure?").SetActions(owner, {{}, [&] { ++bought; }}).Show();
        return popup;
    };

    const Ref<ui::Popup> popup = ask(&listener);
    EXPECT_EQ(popup->Owner().GetInChildren<ui::Text>()->GetText(), "Sure?");
    Tap("Open");
    Tap("Open");
    Wait(0.3);
    EXPECT_FALSE(popup);

    // The temporary owner dies at the end of this statement, so the tap on Yes must not run its
    // action.
    ask(std::make_shared<Object>().get());
    Tap("Open");
    EXPECT_EQ(bought, 1) << "the second asker was gone";
    EXPECT_EQ(states, "");
    EXPECT_THROW(ui::Popup::Create("Missing"), Error);
}

// Restarting a shake after two frames must not take the shaken position as the new resting place,
// or the element would drift with each Play.
TEST_F(UiWindow, AnAnimationLeavesNothingOutOfPlaceHoweverOftenItIsRestarted) {
    Build(
        R"({"name": "Price", "rect": {"anchor": "bottom-left", "size": [100, 100]}, "ui::Animation": {"effect": "Shake"}},
             {"name": "Reward", "ui::Animation": {"effect": "Pop", "delay": 0.5}},
             {"name": "Gone", "ui::Animation": {"effect": "Fade", "backward": true}})");
    auto& shake = The<ui::Animation>("Price");
    for (int i = 0; i < 3; ++i) {
        shake.Play();
        Step(2);
        EXPECT_GT(Seen("Price").min.x, 10);
    }
    EXPECT_TRUE(StepUntil([&] { return !shake.IsPlaying(); }, 0.4));
    EXPECT_THAT(Seen("Price"), IsRect(0, 0, 100, 100));

    auto& entrance = The<ui::Animation>("Reward");
    const auto alpha = [&] { return ui::AppearanceOf(Named("Reward")).tint.a; };
    entrance.Play();
    Wait(0.4);
    EXPECT_EQ(alpha(), 0);
    entrance.SetProgress(1);
    EXPECT_EQ(alpha(), 1);
    entrance.PlayBackward();
    Wait(1);
    EXPECT_EQ(alpha(), 0);

    // With "backward" set, Play ends faded out and PlayBackward ends fully opaque.
    auto& exit = The<ui::Animation>("Gone");
    const auto exitAlpha = [&] { return ui::AppearanceOf(Named("Gone")).tint.a; };
    exit.Play();
    Wait(0.5);
    EXPECT_EQ(exitAlpha(), 0);
    exit.PlayBackward();
    Wait(0.5);
    EXPECT_EQ(exitAlpha(), 1);
}

}  // namespace
