/*
 * Shapes markup with block glyphs, arranges it in a box and checks line breaks, size, pen
 * positions and links. A text is shaped once and can then be arranged many times, with another
 * format or box each time. The block glyphs make the sums simple: at size 20 the letters used here
 * are 10 wide.
 */
#include <gtest/gtest.h>

#include "BlockGlyphs.h"
#include "Engine/Text/ShapedText.h"

namespace {

using namespace engine;

ShapedText Shape(std::string_view markup) {
    // These glyphs end with the call, so the returned text must not need them again.
    BlockGlyphs glyphs;
    return {RichText::Parse(markup), FontWeight::Bold, glyphs};
}

Rect Box(float width, float height) {
    return {{0, 0}, {width, height}};
}

/// The text as laid out, with a bar wherever it goes down to another line.
std::string Lines(std::string_view markup, const TextFormat& format, const Rect& box) {
    const ShapedText text = Shape(markup);
    const TextLayout layout = text.Arrange(format, box);
    std::string lines;
    // Starts from the first pen height, so the first line gets no bar; a layout without characters
    // would throw here.
    for (float y = layout.characters.at(0).pen.y; const PlacedCharacter& placed : layout.characters) {
        lines += std::exchange(y, placed.pen.y) > placed.pen.y ? "|" : "";
        lines += static_cast<char>(text.Text().characters[placed.index].code);
    }
    return lines;
}

TEST(ShapedText, WrapsAtSpacesAndSplitsOnlyOverlongWords) {
    const TextFormat format{.size = 20, .wrap = true};
    // "ab cd" is exactly 50 wide and still fits, and the spaces at a break are dropped.
    EXPECT_EQ(Lines("ab cd   ef<br>g", format, Box(50, 0)), "ab cd|ef|g");
    EXPECT_EQ(Lines("a bcdefgh", format, Box(50, 0)), "a|bcdef|gh");
    EXPECT_EQ(Lines("abc", format, Box(1, 0)), "a|b|c");
    // A width of 0 means no limit, whereas a width of 1 still puts one character on each line.
    EXPECT_EQ(Lines("ab cd", format, Box(0, 0)), "ab cd");
    EXPECT_EQ(Lines("ab cd", {.size = 20}, Box(10, 0)), "ab cd");
}

TEST(ShapedText, ShrinksToFitButNotBelowItsMinimum) {
    const TextFormat format{.size = 40, .minSize = 10, .wrap = true};
    const ShapedText text = Shape("AVcdefghij");
    const Vec2 natural = text.Measure(format, 0);
    EXPECT_NEAR(natural.x, 196, 0.01);
    EXPECT_EQ(text.Arrange(format, Box(natural.x, natural.y)).size, 40);
    // Half the natural width allows at most 40 × 98 / 196 = 20, and the search may stop up to 1
    // below that.
    EXPECT_NEAR(text.Arrange(format, Box(98, 500)).size, 19.5, 0.5) << "a word shrinks before it splits";
    EXPECT_NEAR(text.Arrange(format, Box(500, 30)).size, 29.4, 0.6);
    EXPECT_EQ(text.Arrange(format, Box(5, 5)).size, 10);
}

TEST(ShapedText, AlignsLinesAndCentresCapitals) {
    const auto penOf = [](TextAlign align, TextVerticalAlign vertical) {
        const TextFormat format{.size = 20, .align = align, .verticalAlign = vertical};
        return glm::round(Shape("ab").Arrange(format, Box(100, 100)).characters.at(0).pen);
    };
    EXPECT_EQ(penOf(TextAlign::Left, TextVerticalAlign::Top), Vec2(0, 84));
    // The two letters are 20 wide, so centring leaves (100 - 20) / 2 = 40 on the left.
    EXPECT_EQ(penOf(TextAlign::Center, TextVerticalAlign::Middle), Vec2(40, 44));
    EXPECT_EQ(penOf(TextAlign::Right, TextVerticalAlign::Bottom), Vec2(80, 4));
}

TEST(ShapedText, FindsTheLinkUnderAPoint) {
    const ShapedText text = Shape("<link=\"one\">ab</link>cdef<br><link=\"two\">ab</link>");
    const TextLayout layout =
        text.Arrange({.size = 20, .lineHeight = 1, .align = TextAlign::Left}, Box(100, 40));
    // Two lines of 20 fill the box, so heights 22 and 18 lie on either side of the line break.
    EXPECT_EQ(text.LinkAt(layout, {15, 22}), "one");
    EXPECT_EQ(text.LinkAt(layout, {15, 18}), "two");
    EXPECT_EQ(text.LinkAt(layout, {45, 30}), std::nullopt);
}

}  // namespace
