/*
 * Draws small scenes offscreen and compares the colour of chosen pixels. The fixture sets up the
 * graphics, a tilted camera and two test sprites; a test then spawns objects, or replaces `paint`
 * to issue draw calls directly through the overlay. See() renders a new frame on each call, so a
 * test can change the scene and look again.
 */
#include <fmt/format.h>

#include "Engine/Core/Screen.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/SpriteGroup.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Platform/Sdl/OffscreenGraphics.h"
#include "Support/EngineTest.h"

using namespace engine;

namespace {

/// A 108 x 192 screen on black, with the world's origin in the middle and 10 pixels to a unit.
class Drawing : public support::EngineTest {
protected:
    Drawing() {
        Provide<IGraphics>(std::make_shared<platform::OffscreenGraphics>());
        // The camera looks down at 53.13 degrees, whose sine is 0.8 and cosine 0.6, and its line
        // of sight meets the origin. A unit along the ground's z therefore covers 8 pixels
        // upwards, and a unit of height covers 6.
        Screen::Resize({108, 192});
        Spawn(
            R"({"position": [0, 16, -12], "rotation": [53.13, 0, 0], "engine::Camera": {"background": "#000"}})");
        // The lambda looks `paint` up on every frame, so a test may assign it after the
        // constructor has run.
        Single<RenderSystem>().overlay.Subscribe(_listener.get(), [this](DrawList& list) { paint(list); });

        // One unit wide and four long, standing on its pivot: a red foot and a green head.
        AddSvg(
            "post.svg", R"(width="100" height="400" viewBox="-50 -400 100 400")",
            R"(<path d="M-50 0h100v-400h-100z" fill="#F00"/><path d="M-50-200h100v-200h-100z" fill="#0F0"/>)");
        AddSvg("white.svg", R"(width="400" height="400" viewBox="-200 -200 400 400")",
               R"(<path d="M-200-200h400v400h-400z" fill="#FFF"/>)");
    }

    void AddSvg(std::string path, std::string_view attributes, std::string_view shapes) {
        AddFile(std::move(path), fmt::format("<svg {}>{}</svg>", attributes, shapes));
    }

    /// The colours, as "RGB" in hex digits, at the given pixels from the middle, y up.
    std::string See(std::initializer_list<glm::ivec2> points) {
        const Bitmap frame = Frame();
        std::string seen;
        for (const glm::ivec2& point : points) {
            // Bitmap rows run downwards. With 192 rows, y = 0 is row 95, the one just above the
            // middle line.
            const Pixel pixel = frame.At(54 + point.x, 95 - point.y);
            // Rounds a channel to one hex digit with some slack: 245 to 255 read as F, and 51
            // reads as 3.
            seen += fmt::format("{}{:X}{:X}{:X}", seen.empty() ? "" : " ", (pixel.r + 10) / 17,
                                (pixel.g + 10) / 17, (pixel.b + 10) / 17);
        }
        return seen;
    }

    static Bitmap Frame() {
        Single<RenderSystem>().DrawFrame();
        return Service<IGraphics>().ReadFrame();
    }

    const Affine2 middle = Affine2::Translation({54, 96});
    std::function<void(DrawList&)> paint = [](DrawList&) {};

private:
    std::shared_ptr<Object> _listener = std::make_shared<Object>();
};

// After one second the particles have gone 5 units along z, which is 5 x 8 = 40 pixels up. Two
// additive particles of 0x44 make 0x88. The line runs 40 pixels down, green and then blue, and its
// width of 1 reaches 5 pixels to either side, so x = 33 is inside and 37 is outside.
TEST_F(Drawing, ParticlesAndLinesAppearWhereTheirObjectsAre) {
    Spawn(
        R"({"position": [-3, 0, 0], "engine::ParticleSystem": {"burst": 2, "additive": true, "color": "#400",
              "shape": "Cone", "angle": 0, "direction": [0, 0, 1], "speed": 5, "life": 2}})");
    Spawn(R"({"position": [3, 0, 0], "engine::LineRenderer": {"points": [[0, 0, 0], [0, 0, -5]], "width": 1,
              "colorOverLength": ["#0F0", "#0F0", "#00F", "#00F"]}})");
    Wait(1);
    EXPECT_EQ(See({{-30, 40}, {-30, 0}, {30, -3}, {33, -37}, {37, -37}}), "800 000 0F0 00F 000");
}

}  // namespace

// The post is 4 units or 40 pixels long, so its head shows at 38 and is gone at 42. The position
// [1, 2, 1] moves it 10 pixels right and 2 x 6 + 8 = 20 up, giving 58. On the ground, a z scale of
// 2 gives 4 x 2 x 8 = 64 pixels, and the y scale of 5 plays no part. The size of 3 replaces the
// length, so that head ends at 30.
TEST_F(Drawing, PlacesASpriteByItsMode) {
    struct Case {
        const char* node;
        const char* fields;
        glm::ivec2 head;  // the last pixels of the green end
        glm::ivec2 beyond;
    };
    for (const Case& c : std::initializer_list<Case>{
             {R"("rotation": [0, 90, 0])", R"("mode": "Upright")", {0, 38}, {0, 42}},
             {R"("rotation": [0, 180, 90])", R"("mode": "Upright")", {-38, 0}, {-42, 0}},
             {R"("position": [1, 2, 1])", R"("mode": "Upright")", {10, 58}, {10, 62}},
             {R"("scale": [1, 5, 2])", R"("mode": "Ground")", {0, 62}, {0, 66}},
             {R"("rotation": [0, 90, 0])", R"("mode": "Ground")", {38, 0}, {42, 0}},
             {R"("rotation": [0, 180, 0])", R"("mode": "Aimed")", {0, -38}, {0, -42}},
             {R"("rotation": [0, 90, 0])", R"("mode": "Aimed")", {38, 0}, {42, 0}},
             {R"("scale": 1)", R"("angle": -90, "size": [0, 3])", {28, 0}, {32, 0}}}) {
        const auto object = Spawn(fmt::format(
            R"({{{}, "engine::SpriteRenderer": {{"sprite": "post.svg", {}}}}})", c.node, c.fields));
        EXPECT_EQ(See({c.head, c.beyond}), "0F0 000") << c.node << c.fields;
        // Hides the post, or it would still be in the picture for the next case.
        object->SetActive(false);
    }
}

TEST_F(Drawing, SortsByLayerThenOrderThenDepth) {
    const auto square = [&](Vec3 position, std::string_view fields) {
        const auto renderer = Spawn<Renderer>(
            fmt::format(R"({{"engine::SpriteRenderer": {{"sprite": "white.svg", {}}}}})", fields));
        renderer->GetTransform().SetPosition(position);
        return renderer;
    };
    const auto near = square({0, 0, -0.5f}, R"("color": "#F00")");
    const auto farButHigh = square({0, 2, 0}, R"("color": "#0F0")");
    square({0, 0, -1}, R"("color": "#FFF", "mode": "Ground", "order": 9)");
    // The white square has order 9 but lies in Ground mode, below the others. Green is nearer to
    // the camera because of its height, yet red wins with the smaller z: depth does not count
    // height.
    EXPECT_EQ(See({{0, 0}}), "F00");
    farButHigh->SetOrder(1);
    EXPECT_EQ(See({{0, 0}}), "0F0");
    square({0, 0, 1}, R"("color": "#00F", "layer": "Additive")");
    // The additive square is the farthest back and still adds its blue on top: 0F0 + 00F = 0FF.
    EXPECT_EQ(See({{0, 0}}), "0FF");
    farButHigh->Owner().Destroy();
    Step();
    EXPECT_EQ(See({{0, 0}}), "F0F");
    near->SetEnabled(false);
    EXPECT_EQ(See({{0, 0}}), "FFF");
}

TEST_F(Drawing, AGroupLaysItsPiecesOutOnScreenAndActsAsOne) {
    // Yaw 90 faces right. The shoulder is 10 pixels up and turned by -90, so the post starts 10
    // pixels to the right and ends at 50: red up to 30, then green. Its order of 2 puts the foot
    // over the blue body, which reaches to 20.
    const auto group =
        Spawn<SpriteGroup>(R"({"rotation": [0, 90, 0], "engine::SpriteGroup": {"mirror": "FacingLeft"},
        "children": [
          {"name": "Shoulder", "position": [0, 1, 0], "rotation": -90, "children": [
            {"position": [0, 1, 0], "engine::SpriteRenderer": {"sprite": "post.svg", "order": 2}}]},
          {"name": "Body", "engine::SpriteRenderer": {"sprite": "white.svg", "color": "#00F", "order": 1}}]})");
    const std::initializer_list<glm::ivec2> points{{0, 0}, {15, 10}, {48, 10}, {-48, 10}};
    EXPECT_EQ(See(points), "00F F00 0F0 000");

    // Facing left swaps the arm to the other side. Yaw 175 still points slightly right, as its
    // sine is about 0.09, but the mirrored picture is expected there too.
    for (const float yaw : {-90.f, 175.f}) {
        group->GetTransform().SetEuler({0, yaw, 0});
        EXPECT_EQ(See(points), "00F 00F 000 0F0") << yaw;
    }
    Spawn(R"({"position": [0, -4, 0],
              "engine::SpriteRenderer": {"sprite": "white.svg", "color": "#333", "layer": "Ground"}})",
          group->Owner());
    group->SetFlash(1);
    // The flash whitens the pieces but not a child in the Ground layer.
    EXPECT_EQ(See({{0, -40}}), "333");
    EXPECT_EQ(See(points), "FFF FFF 000 FFF");
    group->SetEnabled(false);
    EXPECT_EQ(See(points), "000 000 000 000");

    group->SetEnabled(true);
    const auto nearer = Spawn(
        R"({"position": [0, 0, -0.1], "engine::SpriteRenderer": {"sprite": "white.svg", "color": "#F0F"}})");
    // The newcomer sets no order, yet it covers pieces of order 1 and 2: those orders rank pieces
    // within the group, and the group is sorted against others as a whole.
    EXPECT_EQ(See({{-15, 10}}), "F0F");
    nearer->SetParent(group->Owner());
    EXPECT_EQ(See({{-15, 10}}), "FFF");
}

TEST_F(Drawing, ParametersDriveWhatTheTemplateSays) {
    const auto renderer = Spawn<Renderer>(R"({"engine::SpriteRenderer": {"sprite": "white.svg",
        "colors": [{"name": "_Color", "value": "#F00"}],
        "floats": [{"name": "_Gone", "drives": "Alpha", "from": 1, "to": 0}, {"name": "_Radius", "drives": "Scale", "value": 1},
                   {"name": "_Charge", "drives": "Fill", "value": 1}]}})");
    const std::initializer_list<glm::ivec2> points{{-30, 0}, {-10, 0}, {10, 0}};
    // The square reaches 20 pixels from the middle. At "_Radius" 2 it reaches 40, so -30 is now
    // covered, while a fill of 0.5 leaves only the left half.
    EXPECT_EQ(See(points), "000 F00 F00");
    renderer->SetFloat("_Radius", 2);
    renderer->SetFloat("_Charge", 0.5f);
    renderer->SetColor("_Color", {0, 1, 0, 1});
    renderer->SetFloat("_Unlisted", 1);
    EXPECT_FALSE(renderer->HasFloat("_Unlisted"));
    EXPECT_EQ(See(points), "0F0 0F0 000");

    auto frost = renderer->AddOverlay({.drives = ParameterEffect::Flash, .color = {0, 0, 1, 1}});
    frost->value = 1;
    EXPECT_EQ(See(points), "00F 00F 000");
    // The overlay lasts as long as its handle; dropping it brings the green back.
    frost.reset();
    // Alpha runs from 1 to 0, so 0.8 leaves 0.2, and 0.2 x 255 = 51 reads as 3.
    renderer->SetFloat("_Gone", 0.8f);
    EXPECT_EQ(See(points), "030 030 000");
}

TEST_F(Drawing, FillsShowTheirShare) {
    using enum FillDirection;
    // Clockwise from the upper right. Round fills start at the top, and these points lie at 45,
    // 135, 225 and 315 degrees: 0.2 of a turn is 72 degrees and passes the first, 0.7 is 252 and
    // passes three.
    const std::initializer_list<glm::ivec2> quarters{{10, 10}, {10, -10}, {-10, -10}, {-10, 10}};
    for (const auto& [fill, seen] : std::initializer_list<std::pair<SpriteFill, const char*>>{
             {{0.5f, FillDirection::Right}, "000 000 FFF FFF"},
             {{0.5f, Left}, "FFF FFF 000 000"},
             {{0.5f, FillDirection::Up}, "000 FFF FFF 000"},
             {{0.5f, Down}, "FFF 000 000 FFF"},
             {{0.2f, Clockwise}, "FFF 000 000 000"},
             {{0.7f, Clockwise}, "FFF FFF FFF 000"},
             {{0.7f, CounterClockwise}, "000 FFF FFF FFF"},
             {{0, Clockwise}, "000 000 000 000"}}) {
        paint = [&](DrawList& list) {
            list.DrawSprite(Sprite::Load("white.svg"), middle, {{-20, -20}, {20, 20}}, {.fill = fill});
        };
        EXPECT_EQ(See(quarters), seen) << EnumName(fill.direction) << fill.amount;
    }
}

TEST_F(Drawing, NineSlicesKeepTheirBordersAndClipsNest) {
    AddSvg("frame.svg", R"(width="200" height="200" data-slice="80 40 40 40")",
           R"(<path d="M0 0h200v200H0z" fill="#F00"/><path d="M80 40h80v120H80z" fill="#00F"/>)");
    // At a scale of 0.1 the frame is 100 x 40 pixels, with borders of 8 on the left and 4 on the
    // right. A plain stretch would make them 40 and 20, and the points at -34 and 38 would turn
    // red.
    paint = [&](DrawList& list) {
        list.DrawSprite(Sprite::Load("frame.svg"), middle * Affine2::Scale(Vec2(0.1f)),
                        {{-500, -200}, {500, 200}});
        list.PushClip({{0, 0}, {54, 192}});
        list.PushClip({{0, 150}, {108, 192}});
        list.FillRect({}, {{0, 0}, {108, 192}}, White);
        // The clips so far leave x below 54, so one that starts at 60 leaves nothing and the green
        // must not appear.
        list.PushClip({{60, 0}, {108, 192}});
        list.FillRect({}, {{0, 0}, {108, 192}}, {0, 1, 0, 1});
    };
    EXPECT_EQ(See({{-44, 0}, {-34, 0}, {38, 0}, {48, 0}, {0, 18}}), "F00 00F 00F F00 F00");
    // Clip coordinates have y upwards: 150 is 54 above the middle at 96, so y = 54 is inside and
    // 53 is outside.
    EXPECT_EQ(See({{-1, 54}, {0, 54}, {-1, 53}}), "FFF 000 000");
}

TEST_F(Drawing, EdgesNeitherDarkenNorTakeANeighboursColour) {
    AddSvg("disc.svg", R"(width="90" height="90")", R"(<circle cx="45" cy="45" r="33" fill="#FFF"/>)");
    paint = [&](DrawList& list) {
        const auto glyph = list.GetAtlas().FindOrAdd(1, [] {
            Bitmap dot(3, 3);
            dot.At(1, 1) = {255, 255, 255, 255};
            return dot;
        });
        // A red neighbour in the atlas. If sampling at the glyph's edge reached into it, or
        // blended with black, the white frame would show a tint.
        list.GetAtlas().FindOrAdd(2, [] { return Bitmap(3, 3, {255, 0, 0, 255}); });
        list.FillRect({}, {{0, 0}, {108, 192}}, White);
        list.DrawRegion(glyph, middle, {{-50, -90}, {50, -40}}, White);
        for (const char* path : {"disc.svg", "white.svg"}) {
            list.DrawSprite(Sprite::Load(path), middle * Affine2::Rotation(20), {{-40, -40}, {40, 40}});
        }
    };
    EXPECT_THAT(Frame().pixels, testing::Each(Pixel{255, 255, 255, 255}));
}

TEST_F(Drawing, ATranslucentShapeHasNoSeam) {
    // White at 0.2 over black gives 51. A pixel covered twice would come to 51 + 0.2 x 204, about
    // 92.
    paint = [&](DrawList& list) { list.FillRect({}, {{-700, -700}, {800, 800}}, White.WithAlpha(0.2f)); };
    EXPECT_THAT(Frame().pixels, testing::Each(Pixel{51, 51, 51, 255}));
}

TEST_F(Drawing, SurvivesGarbledShapesWildPosesAndATinyScreen) {
    // The raw string needs its own delimiter, since the text contains a bracket followed by a
    // quote, which would end a plain one.
    AddSvg(
        "garbled.svg", R"(width="100" height="100")",
        R"svg(<path d="M0 0 C 1 x A z 5" fill="url(#none)"/><g transform="rotate(("><circle r="-"/><<>)svg");
    const auto renderer =
        Spawn<SpriteRenderer>(R"({"engine::SpriteRenderer": {"sprite": "garbled.svg", "flash": 0.5}})");
    for (const Vec2& size : {Vec2(1, 1), Vec2(1, 300), Vec2(108, 192)}) {
        Screen::Resize(size);
        // Zero flattens the sprite, -1e30 throws its corners far off the screen, and NaN spoils
        // every number computed from it. A PNG must come out each time.
        for (const float scale : {1.f, 0.f, -1e30f, std::nanf("")}) {
            renderer->GetTransform().SetLocalScale(scale);
            EXPECT_TRUE(Single<RenderSystem>().CapturePng().starts_with("\x89PNG"));
        }
    }
}
