/*
 * Checks glyph bitmaps, kerning and fallback of the font rasterizer by their general shape and not
 * against stored pictures. Draw() renders at size 100, so a tolerance of 1 is a hundredth of the
 * size.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Errors.h"
#include "Platform/Sdl/SdlGlyphs.h"
#include "Support/MemoryFiles.h"

namespace {

using namespace engine;

class SdlGlyphsTest : public testing::Test {
protected:
    GlyphBitmap Draw(char32_t character) { return glyphs.Rasterize(FontWeight::Bold, character, 100); }

    support::MemoryFiles files;
    platform::SdlGlyphs glyphs{files};
};

TEST_F(SdlGlyphsTest, PlacesInkAgainstThePenAndTheBaseline) {
    const GlyphBitmap capital = Draw(U'H');
    EXPECT_NEAR(capital.top, glyphs.CapitalHeight() * 100, 1);
    // Equal height and top mean that the ink ends on the baseline; a letter that hangs below has
    // more height than top.
    EXPECT_EQ(capital.height, capital.top);
    EXPECT_EQ(std::ranges::max(capital.coverage), 255);

    const GlyphBitmap tall = Draw(U'Å');
    EXPECT_GT(tall.top, capital.top + 10);
    EXPECT_EQ(tall.height, tall.top);

    const GlyphBitmap hooked = Draw(U'j');
    EXPECT_LT(hooked.left, 0);
    EXPECT_GT(hooked.height, hooked.top + 10);
    EXPECT_TRUE(Draw(U' ').coverage.empty());
}

TEST_F(SdlGlyphsTest, KernsPairs) {
    EXPECT_LT(glyphs.Kerning(FontWeight::Bold, U'A', U'V'), -0.03f);
    EXPECT_NEAR(glyphs.Kerning(FontWeight::Bold, U'H', U'H'), 0, 0.005f);
}

TEST_F(SdlGlyphsTest, FallsBackAndThenShowsAPlaceholder) {
    const auto placeholder = Draw(0xFFFD).coverage;
    EXPECT_FALSE(placeholder.empty());
    // U+10FFFF is the last code point and a noncharacter, so no character is assigned to it.
    EXPECT_EQ(Draw(0x10FFFF).coverage, placeholder);
    EXPECT_NE(Draw(U'Ж').coverage, placeholder);
}

TEST_F(SdlGlyphsTest, RefusesADamagedFont) {
    // The fixture's own `glyphs` is already built; the damaged file affects just the one
    // constructed below.
    files.Add("fonts/LeagueSpartan-ExtraBold.otf", "no font");
    EXPECT_THROW(platform::SdlGlyphs{files}, Error);
}

}  // namespace
