/// A text taken apart into characters and their looks. The tags are:
///
///     <color=#RRGGBB>..</color>   also #RRGGBBAA, or just <#RRGGBB>
///     <b>..</b>  <u>..</u>  <br>  <link="id">..</link>
///     <sprite="sheet" index=1>    with an optional color=#RRGGBB
///
/// Anything else in angle brackets is plain text, a stray end tag is dropped, and open tags end with the
/// text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"

namespace engine {

struct InlineSprite {
    std::string sheet;
    int index = 0;
    float aspect = 1;  // width over height; set by whoever looks the picture up
};

struct RichCharacter {
    static constexpr int None = -1;

    char32_t code = 0;
    std::optional<Color> color;
    bool bold = false;
    bool underline = false;
    int link = None;    // index into RichText::links
    int sprite = None;  // index into RichText::sprites

    bool IsSprite() const { return sprite != None; }
    bool IsSpace() const { return code == U' '; }
    bool IsBreak() const { return code == U'\n'; }
};

struct RichText {
    std::vector<RichCharacter> characters;
    std::vector<std::string> links;
    std::vector<InlineSprite> sprites;

    static RichText Parse(std::string_view markup);
    /// Takes tags as plain text, as is right for what a player typed.
    static RichText Plain(std::string_view text);

    /// What a reader sees, without tags and sprites.
    std::string VisibleText() const;

    /// The eight hexadecimal digits, RRGGBBAA, that a colour takes after the '#' of a tag. The one way the
    /// game writes a colour into markup.
    static std::string ColorDigits(const Color& color);
};

}  // namespace engine
