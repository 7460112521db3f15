/*
 * Renders small interfaces to an offscreen bitmap and reads single pixels back. Test points are
 * given in design units with y upwards and are turned into pixels of a frame ten times smaller.
 * Pure reds on black make the red channel enough to tell order, transparency, clipping and
 * stretching apart.
 */
#include "Engine/Render/RenderSystem.h"
#include "Engine/Ui/Image.h"
#include "Platform/Sdl/OffscreenGraphics.h"
#include "Support/UiTest.h"

using namespace engine;

namespace {

/// Draws on black at a tenth of the design's size.
class UiDrawing : public support::UiTest {
protected:
    UiDrawing() {
        Provide<IGraphics>(std::make_shared<platform::OffscreenGraphics>());
        Screen::Resize({108, 192});
        AddFile("square.svg", R"(<svg width="100" height="100" viewBox="0 0 100 100">
            <rect width="100" height="100" fill="#F00"/></svg>)");
        // The left and right 100 are ends that keep their width. The left end and the middle are
        // dark red, 128, and the right end is bright, 255, so a pixel tells which part it belongs
        // to.
        AddFile("bar.svg", R"(<svg width="300" height="100" viewBox="0 0 300 100" data-slice="100 0 100 0">
            <rect width="200" height="100" fill="#800000"/><rect x="200" width="100" height="100" fill="#F00"/></svg>)");
    }

    // The black comes first and so lies beneath; the children follow a comma and must not be
    // empty.
    void BuildOnBlack(const std::string& children) {
        Build(R"({"ui::Solid": {"color": "#000"}},)" + children);
    }

    /// The red of the pixel at a point in design units.
    int RedAt(Vec2 point) {
        // Draws anew for each reading, so a change made just before shows without a step. Bitmap
        // rows run from the top, hence 191 minus the row.
        Single<RenderSystem>().DrawFrame();
        const Bitmap frame = Service<IGraphics>().ReadFrame();
        return frame.At(static_cast<int>(point.x / 10), 191 - static_cast<int>(point.y / 10)).r;
    }
};

TEST_F(UiDrawing, AppliesOrderAlphaAndClipping) {
    // The red is far larger than its clipping parent, and its order lifts it above the black
    // sibling that comes later. Half of 255 on black gives 128; the last solid belongs to a hidden
    // container and must not show.
    BuildOnBlack(R"(
        {"rect": {"anchor": "bottom-left", "size": [500, 500]}, "ui::Clip": {}, "ui::Group": {"alpha": 0.5},
         "ui::DrawOrder": {"order": 1},
         "children": [{"rect": {"anchor": "center", "size": [2000, 2000]}, "ui::Solid": {"color": "#F00"}}]},
        {"ui::Solid": {"color": "#000"}}, {"ui::Container": {}, "ui::Solid": {}})");
    EXPECT_NEAR(RedAt({450, 450}), 128, 2);
    EXPECT_EQ(RedAt({550, 450}), 0);
}

TEST_F(UiDrawing, APictureKeepsItsShapeAndABarKeepsItsEnd) {
    BuildOnBlack(R"(
        {"rect": {"anchor": "top-left", "size": [1000, 200]}, "ui::Image": {"sprite": "square.svg"}},
        {"name": "Bar", "rect": {"anchor": "bottom-left", "size": [1000, 100]},
         "ui::Image": {"sprite": "bar.svg", "fill": 0.5}})");
    // The square is 200 wide in the middle of 1000, from 400 to 600, so 350 stays black.
    EXPECT_EQ(RedAt({500, 1820}), 255);
    EXPECT_EQ(RedAt({350, 1820}), 0);

    // Half of 1000 ends at 500, and the bright end takes the last 100 before it.
    EXPECT_EQ(RedAt({350, 50}), 128);
    EXPECT_EQ(RedAt({450, 50}), 255);
    EXPECT_EQ(RedAt({550, 50}), 0);
    // Only 60 wide, which is less than one end: the left end is cut off there, and the bright one
    // is not squeezed in.
    The<ui::Image>("Bar").SetFill(0.06f);
    EXPECT_EQ(RedAt({40, 50}), 128);
    EXPECT_EQ(RedAt({80, 50}), 0);
}

TEST_F(UiDrawing, AMaskShadesAllButItsHoleEvenly) {
    Build(
        R"({"ui::Solid": {"color": "#F00"}}, {"name": "Target", "rect": {"anchor": "bottom-left", "size": [300, 300]}},
             {"ui::HoleMask": {"target": "Target", "color": "#00000080"}})");
    EXPECT_EQ(RedAt({150, 150}), 255);
    // Points beside, diagonal to and far from the hole: parts of the mask that overlapped would be
    // darker here, and a gap would stay fully red.
    for (const Vec2& point :
         {Vec2(400, 150), Vec2(400, 400), Vec2(5, 1915), Vec2(1075, 1915), Vec2(1075, 5)}) {
        EXPECT_NEAR(RedAt(point), 127, 2) << point.x << ", " << point.y;
    }
    // At this size nothing can be compared; drawing merely has to get through it.
    Screen::Resize({1, 1});
    Step();
    Single<RenderSystem>().DrawFrame();
}

}  // namespace
