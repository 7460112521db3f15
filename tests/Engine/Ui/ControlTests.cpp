/*
 * Builds small interfaces from JSON, drives them with simulated fingers and the wheel, and checks
 * toggles, sliders and scroll views. Input goes in at screen positions, the controls change their
 * state and notify their listeners, and the tests compare those notices with the resulting
 * rectangles. The scroll tests share one list whose content is three times as high as its view, so
 * their expected distances all come from the same heights.
 */
#include "Engine/Core/Time.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/HitTest.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Toggle.h"
#include "Support/UiTest.h"

using namespace engine;
using support::IsRect;

namespace {

using UiControls = support::UiTest;

TEST_F(UiControls, TabsExcludeEachOtherAndShowTheirPages) {
    Build(R"({"name": "PageA", "ui::Container": {}}, {"name": "PageB", "ui::Container": {}},
        {"name": "Tabs", "ui::ToggleGroup": {}, "ui::Row": {"equal": true}, "children": [
            {"name": "A", "ui::Toggle": {"isOn": true, "shows": "PageA"}},
            {"name": "B", "ui::Toggle": {"shows": "PageB", "whenOn": ["Lit"]}, "children": [{"name": "Lit"}]}]})");
    std::string changes;
    for (const std::string name : {"A", "B"}) {
        The<ui::Toggle>(name).changed.Subscribe(&listener,
                                                [&, name](bool on) { changes += name + (on ? "+" : "-"); });
    }
    EXPECT_TRUE(The<ui::Container>("PageA").IsVisible());
    EXPECT_FALSE(Named("Lit").IsActive());

    Tap("B");
    // A second tap on the selected tab changes nothing, so it adds no notice. The old tab reports
    // off before the new one reports on.
    Tap("B");
    EXPECT_EQ(changes, "A-B+");
    EXPECT_TRUE(Named("Lit").IsActive());
    EXPECT_FALSE(The<ui::Container>("PageA").IsShown());
    EXPECT_TRUE(The<ui::Container>("PageB").IsShown());

    // No notice goes out, yet the group still turns B off, and that happens silently too.
    The<ui::Toggle>("A").SetOnWithoutNotice(true);
    EXPECT_EQ(changes, "A-B+");
    EXPECT_FALSE(The<ui::Toggle>("B").IsOn());
    EXPECT_EQ(The<ui::ToggleGroup>("Tabs").Selected()->Owner().Name(), "A");
}

TEST_F(UiControls, AListenerCanRefuseAToggle) {
    Build(R"({"name": "Switch", "ui::Toggle": {"whenOff": ["Off"]}, "children": [{"name": "Off"}]})");
    auto& toggle = The<ui::Toggle>("Switch");
    Tap("Switch");
    EXPECT_FALSE(Named("Off").IsActive());
    Tap("Switch");
    // The listener changes the toggle from inside its own notice. This has to come to an end, and
    // the objects shown when off must match the final state, not the one that was refused.
    toggle.changed.Subscribe(&listener, [&] { toggle.SetOn(false); });
    Tap("Switch");
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_TRUE(Named("Off").IsActive());
}

TEST_F(UiControls, ASliderFollowsTapsAndDragsButABarTakesNone) {
    // Bar has no rectangle of its own, so it fills the screen and lies over Slider. If a bar
    // without a handle took touches, none of the taps and drags below would reach the slider.
    Build(R"({"name": "Slider", "rect": {"anchor": "bottom-left", "size": [1000, 100]}, "ui::Image": {},
              "ui::Slider": {"fill": ".", "handle": "Knob", "min": 10, "max": 20, "wholeNumbers": true},
              "children": [{"name": "Knob", "rect": {"anchor": "center", "size": [80, 80]}}]},
             {"name": "Bar", "ui::Image": {}, "ui::Slider": {"fill": ".", "value": 0.5}})");
    auto& slider = The<ui::Slider>("Slider");
    std::vector<float> values;
    slider.changed.Subscribe(&listener, [&](float value) { values.push_back(value); });

    // 720 of 1000 is 0.72, which makes 17.2 in the range from 10 to 20 and rounds to 17. Knob and
    // fill then follow the rounded value: 0.7 puts the knob's centre at 700.
    TapAt({720, 50});
    EXPECT_THAT(RectOf("Knob"), IsRect(660, 10, 740, 90));
    EXPECT_FLOAT_EQ(The<ui::Image>("Slider").Fill(), 0.7f);
    // Starts at the value already held and ends beyond the slider, so it reports 18, 19 and 20
    // once each and then stays at the end.
    Drag({700, 50}, {1070, 300});
    slider.SetValueWithoutNotice(18);
    // The silent 18 lies outside the new range; pulling it in to 5 does send a notice.
    slider.SetRange(0, 5);
    EXPECT_THAT(values, testing::ElementsAre(17, 18, 19, 20, 5));

    EXPECT_EQ(The<ui::Image>("Bar").Fill(), 0.5f);
    // What is not a number counts as the minimum, so it cannot reach the drawing.
    The<ui::Slider>("Bar").SetValue(NAN);
    EXPECT_EQ(The<ui::Image>("Bar").Fill(), 0);
}

/// A list 1000 high at the screen's bottom left, over 3000 of content: a button, a strip that scrolls
/// sideways, and another button.
class UiScroll : public support::UiTest {
protected:
    UiScroll() {
        Build(R"({"name": "List", "rect": {"anchor": "bottom-left", "size": [1000, 1000]},
            "ui::ScrollView": {"content": "Items"}, "children": [
            {"name": "Items", "rect": {"anchor": "fill-top"}, "ui::Column": {"stretch": true},
             "ui::Fit": {"height": true}, "children": [
                {"name": "First", "rect": {"anchor": "top", "size": [0, 700]}, "ui::Button": {}},
                {"name": "Strip", "rect": {"anchor": "top", "size": [0, 300]},
                 "ui::ScrollView": {"content": "Wide", "horizontal": true, "vertical": false},
                 "children": [{"name": "Wide", "rect": {"anchor": "fill-left", "size": [2000, 0]}}]},
                {"name": "Last", "rect": {"anchor": "top", "size": [0, 2000]}, "ui::Button": {}}]}]})");
        The<ui::Button>("First").clicked.Subscribe(&listener, [this] { ++clicks; });
    }

    // At rest the content's top lies at the view's top, 1000, so whatever is above that has been
    // scrolled. The range ends at 3000 - 1000 = 2000.
    float Scrolled() const { return RectOf("Items").max.y - 1000; }

    int clicks = 0;
};

TEST_F(UiScroll, ADragScrollsInsteadOfClickingAndAShakyTapStillClicks) {
    Drag({500, 400}, {505, 410});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ui::ReachablePoint(Named("Last")));

    Drag({500, 400}, {500, 800});
    Wait(1);
    EXPECT_NEAR(Scrolled(), 400, 0.1);
    // Vertical positions count from the bottom: 1 - 400 / 2000 = 0.8.
    EXPECT_NEAR(The<ui::ScrollView>("List").NormalizedPosition().y, 0.8, 0.001);
    EXPECT_TRUE(ui::ReachablePoint(Named("Last")));
    // First now spans 700 to 1400, so this point lies on the button but above the view's edge at
    // 1000.
    TapAt({500, 1100});
    EXPECT_EQ(clicks, 1) << "what has scrolled out takes no taps";
}

TEST_F(UiScroll, AFlingCoastsOnRealTimeUntilAFingerStopsIt) {
    Time::SetScale(0);
    // With 0 as the last argument the list is still moving when the finger lifts; a drag with the
    // default stays where it was left, as the test above expects.
    Drag({500, 400}, {500, 800}, 0);
    Wait(0.2);
    const float caughtAt = Scrolled();
    EXPECT_GT(caughtAt, 650);
    Press({500, 500});
    Wait(0.5);
    EXPECT_NEAR(Scrolled(), caughtAt, 0.1);
}

TEST_F(UiScroll, ItResistsBeyondTheEndsAndSpringsBack) {
    Drag({500, 900}, {500, 400});
    // The finger moved 500, but beyond the end the content follows by only a part of that.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    Wait(1);
    EXPECT_NEAR(Scrolled(), 0, 0.02);

    // Starts at 0.9 × 2000 = 1800, so the drag of 800 runs past the end at 2000 and has to come
    // back.
    The<ui::ScrollView>("List").SetNormalizedPosition({0, 0.1f});
    Drag({500, 100}, {500, 900}, 0);
    Wait(1.5);
    EXPECT_NEAR(Scrolled(), 2000, 0.02);
}

TEST_F(UiScroll, NestedViewsTakeTheDragsOfTheirOwnDirection) {
    // Both drags begin on the strip. The first is mostly sideways and moves the strip by 500 of
    // its 1000; the second is mostly upwards, so it goes to the list, and its 50 sideways leave
    // the strip alone.
    Drag({800, 100}, {300, 150});
    Drag({500, 100}, {450, 400});
    EXPECT_NEAR(The<ui::ScrollView>("Strip").NormalizedPosition().x, 0.5, 0.001);
    EXPECT_NEAR(Scrolled(), 300, 0.1);
}

TEST_F(UiScroll, APositionCountsContentThatHasJustChangedAndTheWheelStopsAtTheEnds) {
    Named("Last").GetRect().SetSize({1000, 4000});
    // There is no step after the resize, so the position has to be worked out from the new height:
    // 700 + 300 + 4000 - 1000 = 4000.
    The<ui::ScrollView>("List").SetNormalizedPosition({0, 0});
    EXPECT_NEAR(Scrolled(), 4000, 0.1);
    input.Wheel({500, 500}, -3);
    // One notch is 160. The three notches down at the end must not be stored up, or this one would
    // not be seen at once.
    input.Wheel({500, 500}, 1);
    Step();
    EXPECT_NEAR(Scrolled(), 3840, 0.1);
}

}  // namespace
