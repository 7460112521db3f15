#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Engine/Render/Atlas.h"
#include "Engine/Render/CountingGraphics.h"

using namespace engine;

namespace {

Sprite Blank(int width, int height) {
    return Sprite::Parse("blank", fmt::format(R"(<svg width="{}" height="{}"/>)", width, height));
}

struct AtlasTest : testing::Test {
    // Begins a frame first, so a test can ask for regions straight away.
    AtlasTest() { Frames(1); }

    void Frames(int count, Vec2 screen = {540, 960}) {
        for (int frame = 0; frame < count; ++frame) {
            atlas.BeginFrame(screen);
        }
    }

    // Declared before the atlas, which uses it, so that it is built first and destroyed last.
    CountingGraphics graphics;
    Atlas atlas{graphics};
};

}  // namespace

TEST_F(AtlasTest, SpritesSilhouettesAndGlyphsShareAPageAndAreMadeOnce) {
    const Sprite sprite = Blank(120, 140);
    int glyphsMade = 0;
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        const AtlasRegion picture = atlas.Picture(sprite, 0.5f);
        // The function runs only if the key isn't there yet; the counter in the height shows how
        // often that was.
        const AtlasRegion glyph = atlas.FindOrAdd('a', [&] { return Bitmap(9, 12 + glyphsMade++); });
        EXPECT_EQ(picture.pixels, Vec2(60, 70));
        EXPECT_EQ(atlas.Silhouette(sprite, 0.5f).texture, picture.texture);
        EXPECT_EQ(glyph.texture, picture.texture);
    }
    // One for the picture and one for the silhouette; the glyph brings its own bitmap.
    EXPECT_EQ(graphics.Rasterizations(), 2);
    EXPECT_EQ(glyphsMade, 1);
}

TEST_F(AtlasTest, AGrowingSpriteStaysSharpWithFewRasterizations) {
    const Sprite sprite = Blank(200, 200);
    for (float density = 0.01f; density < 2; density += 0.01f) {
        // A picture may be stretched by up to a quarter, so it must have at least 80% of the
        // wanted pixels. That lets a handful of sizes serve about 200 densities.
        EXPECT_GE(atlas.Picture(sprite, density).pixels.x * 1.25f, 200 * density);
    }
    EXPECT_LE(graphics.Rasterizations(), 6);
    EXPECT_LE(atlas.Picture(Blank(90000, 10), 1e9f).pixels.x, graphics.MaxTextureSize());
}

TEST_F(AtlasTest, PackedPicturesNeverOverlapAndOverflowIsReclaimed) {
    std::vector<AtlasRegion> regions;
    for (int key = 0; key < 500; ++key) {
        // The remainders spread both sides over 20 to 299 pixels in a fixed, uneven pattern.
        regions.push_back(
            atlas.FindOrAdd(key, [&] { return Bitmap(20 + key * 37 % 280, 20 + key * 91 % 280); }));
    }
    const auto area = [](const AtlasRegion& region) { return Rect{region.Uv({0, 1}), region.Uv({1, 0})}; };
    for (std::size_t a = 0; a < regions.size(); ++a) {
        // Cutting a region to the unit square must not change it, so it lies wholly inside its
        // texture.
        ASSERT_EQ(area(regions[a]).Intersection({{0, 0}, {1, 1}}), area(regions[a]));
        for (std::size_t b = 0; b < a; ++b) {
            ASSERT_TRUE(regions[a].texture != regions[b].texture ||
                        area(regions[a]).Intersection(area(regions[b])).IsEmpty());
        }
    }
    EXPECT_GT(graphics.LiveTextures(), 2);
    // Nothing is asked for in these frames, so all textures fall out of use and must be given
    // back.
    Frames(700);
    EXPECT_EQ(graphics.LiveTextures(), 0);
}

TEST_F(AtlasTest, ABackdropHasItsOwnTextureWhileItIsShown) {
    const Sprite backdrop = Blank(1080, 1920);
    // Being asked for in each frame must keep the backdrop from being dropped and drawn again,
    // however long it is shown.
    for (int frame = 0; frame < 1300; ++frame) {
        Frames(1);
        ASSERT_NE(atlas.Picture(backdrop, 0.5f).texture, atlas.White().texture);
    }
    EXPECT_EQ(graphics.Rasterizations(), 1);
    Frames(1300);
    EXPECT_EQ(graphics.LiveTextures(), 1);
}

TEST_F(AtlasTest, RasterizesAgainOnlyOnceAResizeHasSettled) {
    const Sprite sprite = Blank(100, 100);
    // The density creeps from 0.5 to 0.55, so the wanted size changes in each frame while the
    // first picture has to do. After 30 frames at one screen size the exact 55 pixels are due.
    for (float width = 540; width <= 594; ++width) {
        Frames(1, {width, 1200});
        atlas.Picture(sprite, width / 1080);
    }
    EXPECT_EQ(graphics.Rasterizations(), 1);
    Frames(30, {594, 1200});
    EXPECT_EQ(atlas.Picture(sprite, 0.55f).pixels, Vec2(55, 55));
}
