/*
 * Checks how far the coverage of one block glyph spreads when it is outlined by 2.5 pixels, with a
 * further 3 downwards.
 */
#include <gtest/gtest.h>

#include "BlockGlyphs.h"
#include "Engine/Text/GlyphOutline.h"

namespace {

using namespace engine;

TEST(GlyphOutline, GrowsAllRoundAndFurtherDown) {
    const GlyphBitmap outline = OutlineOf(BlockGlyphs().Rasterize(FontWeight::Bold, U'a', 20), 2.5f, 3);
    // Counts right from the pen and up from the baseline, while the rows are stored from the top
    // down.
    const auto at = [&](int right, int up) {
        return outline.coverage.at((outline.top - 1 - up) * outline.width + right - outline.left);
    };
    EXPECT_EQ(at(5, 5), 255);
    EXPECT_EQ(at(-2, 5), 255);
    EXPECT_EQ(at(-3, 5), 127);
    EXPECT_EQ(at(5, 12), 127);
    EXPECT_EQ(at(5, -6), 127);
    EXPECT_EQ(at(-3, 12), 0) << "corners are round";
}

}  // namespace
