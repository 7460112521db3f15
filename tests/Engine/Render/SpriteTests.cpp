/*
 * Checks what a sprite reads from its SVG root element, namely size, pivot and slice, that these
 * follow when the document is written out at another size, and that broken documents are refused
 * with an error that begins with their name.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Errors.h"
#include "Engine/Render/Sprite.h"

using namespace engine;

TEST(Sprite, ReadsItsMeasuresFromTheRoot) {
    // Full of traps: an svg tag inside a comment, stroke-width ahead of width, single quotes,
    // spaces around the equals sign, a px suffix and a comma in the viewBox.
    const Sprite sprite = Sprite::Parse("orc", R"(<?xml version="1.0"?> <!-- not this <svg width="1"> -->
        <svg stroke-width="9" width="120" height = '140px' viewBox="-60,-135 120 140" data-slice="1 2 3 4"></svg>)");
    EXPECT_EQ(sprite.Size(), Vec2(120, 140));
    // The viewBox starts at (-60, -135), so its origin is 60 from the left and 135 from the top,
    // which is 5 above the bottom of 140.
    EXPECT_EQ(sprite.Pivot(), Vec2(60, 5));
    EXPECT_EQ(sprite.Slice(), (SpriteSlice{1, 2, 3, 4}));

    const Sprite doubled = Sprite::Parse("doubled", sprite.SvgAt(240, 280));
    EXPECT_EQ(doubled.Size(), Vec2(240, 280));
    EXPECT_EQ(doubled.Pivot(), Vec2(120, 10));
}

TEST(Sprite, RefusesBrokenDocumentsByName) {
    // The last one fails because insets of 3 and 3 don't fit into a side of 4.
    for (const char* svg : {"", "plain text", "<html></html>", "<svg", "<svg width=\"4", "<!-- <svg/>",
                            "<svg/>", R"(<svg width="4" height="4"><rect)", R"(<svg width="0" height="4"/>)",
                            R"(<svg width="nan" height="4"/>)", R"(<svg width="100%" height="4"/>)",
                            R"(<svg width="4" height="4" viewBox="0 0 4"/>)",
                            R"(<svg width="4" height="4" viewBox="0 0 0 4"/>)",
                            R"(<svg width="4" height="4" data-slice="3 0 3 0"/>)"}) {
        try {
            Sprite::Parse("art/bad.svg", svg);
            // Reached only if Parse() accepted the document.
            ADD_FAILURE() << svg;
        } catch (const LoadError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("art/bad.svg: ")) << error.what();
        }
    }
}
