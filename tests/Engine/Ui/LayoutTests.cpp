/*
 * Builds layout trees from JSON and compares the final rectangles with sums done by hand. Layout
 * groups place their children, fits size a rectangle to its content, and a queue collects changes
 * until the next step or an explicit rebuild. Most cases share one box with three children of
 * different sizes; others nest layouts, hide them, move them or change the screen. The design is
 * 1080 x 1920 units, and rectangles are given as left, bottom, right, top.
 */
#include "Engine/Assets/Register.h"
#include "Engine/Core/Errors.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/LayoutGroup.h"
#include "Engine/Ui/LayoutQueue.h"
#include "Support/UiTest.h"

using namespace engine;
using support::IsRect;

namespace layout_tests {

/// Wraps like a text: so many units on lines 50 high.
class Words final : public Component, public ui::ILayoutSize {
public:
    void SetLength(float value) {
        length = value;
        // The layout has to be told, since it does not rebuild for a length that changes
        // unnoticed.
        ui::PreferredSizeChanged(*this);
    }
    float PreferredWidth() override { return length; }
    // A line begun counts as whole: 1000 units at a width of 300 make 4 lines, 200 high.
    float PreferredHeight(float width) override { return std::ceil(length / width) * 50; }

private:
    float length = 0;

    ENGINE_FIELDS(Words, length)
};
ENGINE_REGISTER(Words)

class UiLayout : public support::UiTest {
protected:
    /// A box of 1000 x 400 at the screen's bottom left, over the children A, B and C.
    void BuildBox(const std::string& layout, const std::string& onB = R"("comment": "")") {
        // The text for B follows a comma, so it must hold at least one property; the default is a
        // mere comment that keeps the JSON valid.
        Build(R"({"name": "Box", "rect": {"anchor": "bottom-left", "size": [1000, 400]}, )" + layout + R"(,
            "children": [{"name": "A", "rect": {"anchor": "center", "size": [100, 100]}},
                         {"name": "B", "rect": {"anchor": "top-right", "size": [200, 50]}, )" +
              onB + R"(},
                         {"name": "C", "rect": {"anchor": "bottom", "size": [100, 100]}}]})");
    }

    int64_t Rebuilds() const { return Single<ui::LayoutQueue>().RebuildCount(); }
};

TEST_F(UiLayout, PlacesChildrenByEachOption) {
    struct Case {
        std::string layout;
        std::string onB;
        std::array<float, 4> b;
    };
    const std::string plain = R"("comment": "")";
    // In the first case the row is 100 + 200 + 100 + 2 × 20 = 440 wide, so it starts at 280 and B
    // at 280 + 100 + 20 = 400. Two padding numbers are horizontal and vertical; of four, the third
    // is the right and the fourth the bottom. Equal widths come from (1000 - 2 × 15 - 2 × 35) / 3
    // = 300, and flex gives B the 780 that the others and the gaps leave. An ignored child keeps
    // its own anchor, and grid cells may run out of the box.
    const Case cases[] = {
        {R"("ui::Row": {"spacing": 20})", plain, {400, 175, 600, 225}},
        {R"("ui::Row": {"align": "TopLeft", "padding": [10, 30]})", plain, {110, 320, 310, 370}},
        {R"("ui::Row": {"align": "BottomRight", "padding": [1, 2, 30, 40]})", plain, {670, 40, 870, 90}},
        {R"("ui::Row": {"equal": true, "stretch": true, "spacing": 35, "padding": 15})",
         plain,
         {350, 15, 650, 385}},
        {R"("ui::Row": {"spacing": 10})", R"("ui::LayoutItem": {"flex": 1})", {110, 175, 890, 225}},
        {R"("ui::Row": {})", R"("ui::LayoutItem": {"ignored": true})", {800, 350, 1000, 400}},
        {R"("ui::Column": {"align": "Top", "stretch": true, "spacing": 10})", plain, {0, 240, 1000, 290}},
        {R"("ui::Grid": {"cellSize": [320, 100], "spacing": [20, 0], "align": "TopLeft"})",
         plain,
         {340, 300, 660, 400}},
        {R"("ui::Grid": {"columns": 1, "spacing": [0, 10], "align": "Top"})", plain, {450, 190, 550, 290}},
        {R"("ui::Grid": {"rows": 1, "cellSize": [1000, 400], "align": "Left"})", plain, {1000, 0, 2000, 400}},
        {R"("ui::Grid": {"columns": 5, "alignsLastRow": true})", plain, {450, 150, 550, 250}},
    };
    for (const auto& [layout, onB, b] : cases) {
        BuildBox(layout, onB);
        EXPECT_THAT(RectOf("B"), IsRect(b[0], b[1], b[2], b[3])) << layout << onB;
    }
}

TEST_F(UiLayout, FollowsChildrenThatGoMoveOrGrow) {
    BuildBox(R"("ui::Row": {"spacing": 10, "reverse": true}, "ui::Fit": {"width": true, "height": true})");
    EXPECT_THAT(RectOf("Box"), IsRect(0, 0, 420, 100));
    // Reversed, the first child comes last: C, B and two gaps take 320 before A.
    EXPECT_THAT(RectOf("A"), IsRect(320, 0, 420, 100));

    Named("B").SetActive(false);
    Named("C").GetRect().SetSize({40, 160});
    // A is now the last sibling and so, reversed, the leftmost. The hidden B takes neither width
    // nor a gap, which leaves 100 + 10 + 40 = 150.
    Named("A").SetSiblingIndex(2);
    Step();
    EXPECT_THAT(RectOf("Box"), IsRect(0, 0, 150, 160));
    EXPECT_THAT(RectOf("A"), IsRect(0, 30, 100, 130));

    Named("C").Destroy();
    Step();
    EXPECT_THAT(RectOf("Box"), IsRect(0, 0, 100, 100)) << "the gap is closed before the frame is drawn";
}

TEST_F(UiLayout, HeightsFollowWidthsThroughNestedLayoutsAndShrinkAgain) {
    // Widths must be settled from the outside in before heights can be: 500 less the padding gives
    // a line of 400, the icon leaves 300 for the words, and these need 4 lines of 50. The panel
    // then adds its padding to 200.
    Build(R"({"name": "Panel", "rect": {"anchor": "bottom-left", "size": [500, 0]},
        "ui::Column": {"stretch": true, "padding": 50}, "ui::Fit": {"height": true}, "children": [
        {"name": "Line", "ui::Row": {}, "ui::Fit": {"height": true}, "children": [
            {"name": "Icon", "rect": {"anchor": "center", "size": [100, 80]}},
            {"name": "Words", "layout_tests::Words": {"length": 1000}, "ui::Fit": {"height": true},
             "ui::LayoutItem": {"flex": 1}}]}]})");
    EXPECT_THAT(RectOf("Words"), IsRect(150, 50, 450, 250));
    EXPECT_THAT(RectOf("Panel"), IsRect(0, 0, 500, 300));

    The<Words>("Words").SetLength(10);
    // Starts from the innermost rectangle and must reach the panel at once, without a step. The
    // words now need only 50, so the icon's 80 sets the height: 80 + 100 = 180.
    ui::RebuildLayout(Named("Words").GetRect());
    EXPECT_THAT(RectOf("Panel"), IsRect(0, 0, 500, 180));
}

TEST_F(UiLayout, AFitKeepsWithinItsLimitsAndWrapsAtTheWidest) {
    Build(R"({"name": "Words", "rect": {"anchor": "bottom-left"}, "layout_tests::Words": {"length": 700},
              "ui::Fit": {"width": true, "height": true, "min": [120, 0], "max": [300, 0]}})");
    // The widest limit is applied before the height is asked for: 700 at 300 wide takes 3 lines.
    // Asked at its natural width, the text would get a single line.
    EXPECT_THAT(RectOf("Words"), IsRect(0, 0, 300, 150));
    The<Words>("Words").SetLength(20);
    Step();
    EXPECT_THAT(RectOf("Words"), IsRect(0, 0, 120, 50));
}

TEST_F(UiLayout, HiddenAndUnchangedScreensCostNoRebuilds) {
    BuildBox(R"("ui::Row": {"align": "Left"}, "ui::Container": {})");
    Named("A").SetActive(false);
    Step(5);
    // Switching A off concerns the layout, but while the box is hidden the work is put off.
    EXPECT_EQ(Rebuilds(), 0);

    float leftWhenShowing = -1;
    // The layout has to be finished by the time this notice goes out. The -1 would show that it
    // never came, and the 800 of B's own anchor that the row had not been built yet.
    The<ui::Container>("Box").showStarted.Subscribe(&listener, [&] { leftWhenShowing = RectOf("B").min.x; });
    The<ui::Container>("Box").Show();
    Wait(1);
    EXPECT_EQ(leftWhenShowing, 0);
    EXPECT_EQ(Rebuilds(), 1);
}

TEST_F(UiLayout, ALayoutMovedOutOfAHiddenWindowIsBuilt) {
    Build(R"({"name": "Pool", "ui::Container": {}, "children": [{"name": "Card", "children": [
        {"name": "Row", "ui::Row": {"align": "BottomLeft"}, "children": [
            {"name": "A", "rect": {"anchor": "center", "size": [100, 100]}}]}]}]})");
    // Nothing in the row itself changes here, only whether an ancestor hides it; the move alone
    // has to bring about the rebuild that was put off.
    Named("Card").SetParent(canvas);
    Step();
    EXPECT_THAT(RectOf("A"), IsRect(0, 0, 100, 100));
}

TEST_F(UiLayout, TheCanvasShowsTheWholeDesignOnEveryScreenAndKeepsToTheSafeArea) {
    Build(
        R"({"name": "Safe", "ui::SafeArea": {"bottom": false}, "ui::Column": {"align": "TopLeft"}, "children": [
        {"name": "Corner", "rect": {"anchor": "center", "size": [100, 100]}}]})");
    // The scale is the smaller of width / 1080 and height / 1920, so that the whole design fits:
    // 720 x 960 gives 0.5, not 0.67.
    for (const auto& [size, scale] :
         {std::pair<Vec2, float>{{540, 960}, 0.5f}, {{1080, 2520}, 1}, {{720, 960}, 0.5f}}) {
        Screen::Resize(size, {{10, 30}, size - 40.f});
        Step();
        EXPECT_FLOAT_EQ(The<ui::Canvas>("Canvas").ScaleFactor(), scale);
        EXPECT_THAT(RectOf("Canvas"), IsRect(0, 0, size.x, size.y));
        // The safe area leaves 10 at the left, 30 at the bottom and larger margins at the right
        // and top. With the bottom switched off, the rectangle reaches down to 0 all the same.
        EXPECT_THAT(RectOf("Safe"), IsRect(10, 0, size.x - 40, size.y - 40));
        EXPECT_THAT(RectOf("Corner"), IsRect(10, size.y - 40 - 100 * scale, 10 + 100 * scale, size.y - 40));
    }
}

TEST_F(UiLayout, WithoutAnAnchorARectangleFillsItsParentUnlessItHasASize) {
    Build(R"({"name": "Inset", "rect": {"margin": 40}}, {"name": "Sized", "rect": {"size": [80, 120]}})");
    EXPECT_THAT(RectOf("Inset"), IsRect(40, 40, 1040, 1880));
    // Centred on the design's middle at (540, 960).
    EXPECT_THAT(RectOf("Sized"), IsRect(500, 900, 580, 1020));
}

TEST_F(UiLayout, RefusesAPaddingOfThreeNumbers) {
    // Three numbers fit none of the accepted forms; the message must name the field so that the
    // faulty data can be found.
    EXPECT_THAT([&] { BuildBox(R"("ui::Row": {"padding": [1, 2, 3]})"); },
                testing::ThrowsMessage<LoadError>(testing::HasSubstr("padding")));
}

}  // namespace layout_tests
