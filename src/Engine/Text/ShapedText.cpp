/*
 * Measures characters once in ems and then breaks, shrinks and places them for a given box. The
 * constructor fills `_advances` with one entry for each character, and the layout methods read it
 * by the same index. `Arrange` picks a size, breaks the lines at that size and walks a pen over
 * them; `LinkAt` later searches the result. Line widths stay in ems until they are multiplied by
 * the size, so box widths are divided by it before they are compared.
 */
#include "Engine/Text/ShapedText.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float Slack = 0.01f;       // units; a box made to measure must fit despite rounding
constexpr float ShrinkStep = 0.96f;  // coarse, so that shrunken texts share their glyph pictures
constexpr float LinkReach = 0.4f;    // ems; a finger is wider than a line of text

/// 0, 1/2 or 1: how much of the spare room goes before the text.
template <class Align>
float ShareBefore(Align align) {
    return static_cast<float>(align) / 2;
}

// Zero or less means no limit, and infinity stays infinite when it is divided by the size.
float Limit(float length) {
    return length > 0 ? length + Slack : Unlimited;
}

}  // namespace

ShapedText::ShapedText(RichText text, FontWeight weight, IGlyphs& glyphs)
    : _text(std::move(text)), _weight(weight), _capitalHeight(glyphs.CapitalHeight()) {
    const RichCharacter* previous = nullptr;
    for (const RichCharacter& character : _text.characters) {
        const bool isGlyph = !character.IsSprite() && !character.IsBreak();
        if (isGlyph && previous) {
            // Kerning widens or narrows the character before, whose advance is already stored.
            // Sprites and breaks clear `previous`, so no pair reaches across them.
            _advances.back() += glyphs.Kerning(WeightOf(character), previous->code, character.code);
        }
        if (character.IsSprite()) {
            // The aspect is read here once, so it must be set on the sprite before the text is
            // shaped.
            _advances.push_back(SpriteHeight * _text.sprites[character.sprite].aspect);
        } else {
            _advances.push_back(isGlyph ? glyphs.Advance(WeightOf(character), character.code) : 0);
        }
        previous = isGlyph ? &character : nullptr;
    }
}

FontWeight ShapedText::WeightOf(const RichCharacter& character) const {
    return character.bold ? FontWeight::ExtraBold : _weight;
}

Vec2 ShapedText::Measure(const TextFormat& format, float width) const {
    return Extent(BreakLines(format, format.size, width), format) * format.size;
}

TextLayout ShapedText::Arrange(const TextFormat& format, const Rect& box) const {
    const Vec2 room = box.Size();
    const float size = FittingSize(format, room);
    const std::vector<Line> lines = BreakLines(format, size, room.x);
    // This is negative when the text is taller than the box, and middle alignment then lets it
    // stick out equally at both ends.
    const float spareHeight = room.y - Extent(lines, format).y * size;

    TextLayout layout{.size = size, .capitalHeight = _capitalHeight * size};
    // A line is one em high with its capitals in the middle. At size 40 with capitals of 28, the
    // first baseline is 34 below the top, which leaves 6 above and below them.
    Vec2 pen(0,
             box.max.y - spareHeight * ShareBefore(format.verticalAlign) - (size + layout.capitalHeight) / 2);
    for (const Line& line : lines) {
        pen.x = box.min.x + (room.x - line.width * size) * ShareBefore(format.align);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            layout.characters.push_back({i, pen, _advances[i] * size});
            pen.x += _advances[i] * size;
        }
        // Each line overwrites this, so the last one counts, and an empty text still gets an end
        // from its one empty line.
        layout.end = pen;
        pen.y -= format.lineHeight * size;
    }
    return layout;
}

std::optional<std::string> ShapedText::LinkAt(const TextLayout& layout, Vec2 point) const {
    std::optional<std::string> nearest;
    float reach = LinkReach * layout.size;
    for (const PlacedCharacter& placed : layout.characters) {
        const int link = _text.characters[placed.index].link;
        const Vec2 corner = placed.pen + Vec2(placed.advance, layout.capitalHeight);
        // Clamping the point into the character's box gives the nearest spot, so a point inside
        // has distance 0. At size 40 a link can be hit from less than 16 away, and the closest one
        // wins.
        const float distance = glm::distance(point, glm::clamp(point, placed.pen, corner));
        if (link != RichCharacter::None && distance < reach) {
            reach = distance;
            nearest = _text.links[link];
        }
    }
    return nearest;
}

/// The line that starts at `next`, which moves on to the start of the following one (past the end at last).
ShapedText::Line ShapedText::TakeLine(std::size_t& next, float limit) const {
    const std::vector<RichCharacter>& characters = _text.characters;
    Line line{.begin = next, .end = next};
    std::optional<Line> wholeWords;
    std::size_t wordStart = next;
    for (; line.end < characters.size() && !characters[line.end].IsBreak(); ++line.end) {
        const std::size_t i = line.end;
        if (characters[i].IsSpace()) {
            if (i > wordStart) {
                // The line as it stands before the space, so a space at the break adds no width.
                // With advances of 1 and a limit of 4, `ab cd` overflows at `d`, gives back `ab`
                // and goes on from `c`.
                wholeWords = line;
            }
            // Further spaces move this on without changing `wholeWords`, so the next line starts
            // with a word.
            wordStart = i + 1;
        } else if (line.width + _advances[i] > limit && i > line.begin) {
            line.splitsWord = true;
            next = wholeWords ? wordStart : i;
            return wholeWords.value_or(line);
        }
        line.width += _advances[i];
    }
    // Skips the break, or steps past the end of the text, which stops `BreakLines`.
    next = line.end + 1;
    return line;
}

std::vector<ShapedText::Line> ShapedText::BreakLines(const TextFormat& format, float size,
                                                     float width) const {
    std::vector<Line> lines;
    // Equality is let in so that an empty text, or one that ends in a break, gets an empty last
    // line. `Extent` relies on there being at least one.
    for (std::size_t next = 0; next <= _text.characters.size();) {
        lines.push_back(TakeLine(next, format.wrap ? Limit(width) / size : Unlimited));
    }
    return lines;
}

Vec2 ShapedText::Extent(const std::vector<Line>& lines, const TextFormat& format) {
    return {std::ranges::max(lines, {}, &Line::width).width,
            1 + static_cast<float>(lines.size() - 1) * format.lineHeight};
}

float ShapedText::FittingSize(const TextFormat& format, Vec2 room) const {
    if (format.minSize <= 0 || format.minSize >= format.size) {
        return format.size;
    }
    // Lines are broken anew at each size, as smaller text fits more on a line. From 40 the next
    // tries are 38.4 and about 36.9. A size that splits a word is refused even if the text fits.
    for (float size = format.size; size > format.minSize; size *= ShrinkStep) {
        const std::vector<Line> lines = BreakLines(format, size, room.x);
        const Vec2 extent = Extent(lines, format) * size;
        if (extent.x <= Limit(room.x) && extent.y <= Limit(room.y) &&
            std::ranges::none_of(lines, &Line::splitsWord)) {
            return size;
        }
    }
    // The smallest size is used even if the text still does not fit.
    return format.minSize;
}

}  // namespace engine
