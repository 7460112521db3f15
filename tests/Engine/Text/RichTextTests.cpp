/*
 * Parses markup into characters that carry their own style, plus tables of links and sprites that
 * the characters go with. The cases cover nesting, sprites, text that only resembles a tag, and
 * the writing of colours as digits. VisibleText is the common yardstick, since it shows which
 * parts were taken as tags and which stayed as text.
 */
#include <gtest/gtest.h>

#include "Engine/Text/RichText.h"

namespace {

using namespace engine;

TEST(RichText, AppliesNestedTags) {
    const RichText text = RichText::Parse(
        "a<color=#ff0000><b>b<#00ff0080><u><link=\"http://x/?q=1 2\">c</link></u></color>d</b></color><br>e");
    ASSERT_EQ(text.VisibleText(), "abcd\ne");
    const auto& c = text.characters;
    // The characters are a, b, c, d, the line break and e, so e has index 5.
    EXPECT_FALSE(c[0].color || c[0].bold || c[5].color || c[5].bold);
    EXPECT_TRUE(c[1].bold && c[2].underline && !c[3].underline);
    EXPECT_EQ(c[2].color->g, 1);
    // The first closing tag ends only the inner green, so d is red again.
    EXPECT_EQ(c[3].color->r, 1);
    EXPECT_EQ(text.links.at(c[2].link), "http://x/?q=1 2");
    EXPECT_EQ(c[3].link, RichCharacter::None);
}

TEST(RichText, TintsASpriteOnlyByItsOwnColour) {
    const RichText text =
        RichText::Parse("<#000000><sprite=\"icons\" index=4><sprite=\"icons\" index=0 color=#FF0000FF>");
    ASSERT_EQ(text.sprites.size(), 2u);
    EXPECT_EQ(text.sprites[0].sheet, "icons");
    EXPECT_EQ(text.sprites[0].index, 4);
    EXPECT_EQ(text.characters[0].color->g, 1);
    EXPECT_EQ(text.characters[1].color->g, 0);
    EXPECT_EQ(text.VisibleText(), "");
}

TEST(RichText, ShowsWhatIsNoTagAsItStands) {
    for (const char* markup : {"<", ">", "<>", "1 < 2 > 0", "<b", "<color=#12>", "<color=>", "<nope>",
                               "<sprite>", "<sprite=\"a\" index=x>", "<sprite=\"a\" size=2>"}) {
        EXPECT_EQ(RichText::Parse(markup).VisibleText(), markup);
    }
    // Closing tags with nothing to close vanish, a tab becomes a space, a carriage return goes,
    // and a byte that is not UTF-8 becomes the replacement character.
    EXPECT_EQ(RichText::Parse("</color></b></link><<b>a\r\t\xFF<link=\">").VisibleText(), "<a \uFFFD");
    EXPECT_EQ(RichText::Plain("<b>").VisibleText(), "<b>");
}

TEST(RichText, WritesEveryColourWithItsAlpha) {
    // Channels are rounded, not cut off: 0.5 × 255 = 127.5 gives 128, which is 80 in hexadecimal.
    const std::pair<Color, const char*> cases[] = {{White, "FFFFFFFF"},
                                                   {Color{0.56f, 0.91f, 0.353f}, "8FE85AFF"},
                                                   {Color{1, 0, 0, 0.5f}, "FF000080"},
                                                   {Transparent, "00000000"}};
    for (const auto& [color, digits] : cases) {
        EXPECT_EQ(RichText::ColorDigits(color), digits);
    }
}

}  // namespace
