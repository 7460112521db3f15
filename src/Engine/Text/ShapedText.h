/// A rich text with its characters measured. It is made once per text, and can then be laid out in any box
/// at any size without asking the font again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Text/IGlyphs.h"
#include "Engine/Text/RichText.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
ENGINE_ENUM(TextAlign, Left, Center, Right)

enum class TextVerticalAlign { Top, Middle, Bottom };
ENGINE_ENUM(TextVerticalAlign, Top, Middle, Bottom)

struct TextFormat {
    float size = 40;    // units per em
    float minSize = 0;  // how far the text may shrink to fit; 0 for not at all
    bool wrap = false;
    float lineHeight = 1.15f;  // ems
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
};

struct PlacedCharacter {
    std::size_t index;  // into RichText::characters
    Vec2 pen;           // on the baseline, y up
    float advance;
};

struct TextLayout {
    float size = 0;  // after shrinking
    float capitalHeight = 0;
    std::vector<PlacedCharacter> characters;
    Vec2 end{0, 0};  // the pen after the last character
};

class ShapedText {
public:
    static constexpr float SpriteHeight = 1.15f;  // ems

    ShapedText() = default;
    ShapedText(RichText text, FontWeight weight, IGlyphs& glyphs);

    const RichText& Text() const { return _text; }
    FontWeight WeightOf(const RichCharacter& character) const;

    /// The room that the text takes at its full size, wrapped to `width` if that is above 0.
    Vec2 Measure(const TextFormat& format, float width) const;
    /// A side of the box that has no length sets no limit. Capitals are centred in their lines.
    TextLayout Arrange(const TextFormat& format, const Rect& box) const;
    /// The id of the link at or close by a point of the layout.
    std::optional<std::string> LinkAt(const TextLayout& layout, Vec2 point) const;

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;  // ems
        bool splitsWord = false;
    };

    Line TakeLine(std::size_t& next, float limit) const;
    std::vector<Line> BreakLines(const TextFormat& format, float size, float width) const;
    static Vec2 Extent(const std::vector<Line>& lines, const TextFormat& format);
    float FittingSize(const TextFormat& format, Vec2 room) const;

    RichText _text;
    FontWeight _weight = FontWeight::Bold;
    float _capitalHeight = 0;
    std::vector<float> _advances;  // ems, kerning included
};

}  // namespace engine
