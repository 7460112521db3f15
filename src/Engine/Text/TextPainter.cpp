/*
 * Draws a laid-out text through a draw list in two passes, so that no backing covers a
 * neighbouring letter. Both passes fetch pictures from the shared glyph cache at one raster size,
 * chosen in the constructor from the size on screen. Pictures are then scaled from raster pixels
 * to layout units, and `_toScreen` takes them to the screen. The layout must come from the same
 * text, since its indices are used unchecked.
 */
#include "Engine/Text/TextPainter.h"

#include <algorithm>
#include <array>

#include "Engine/Core/Registry.h"
#include "Engine/Render/DrawList.h"

namespace engine {
namespace {

constexpr float UnderlineDepth = 0.1f;       // ems from the baseline to its top
constexpr float UnderlineThickness = 0.07f;  // ems

/// Glyphs come in a few sizes only, so that a text that grows or shrinks does not flood the atlas.
/// Small text is drawn from a picture up to twice its size, which keeps it sharp between pixels.
std::uint16_t RasterSizeFor(float pixelsPerEm) {
    struct Step {
        float upTo;
        std::uint16_t size;
    };
    constexpr std::array<Step, 8> Steps{
        {{12, 18}, {17, 24}, {23, 34}, {32, 46}, {52, 64}, {84, 90}, {128, 128}, {180, 180}}};
    // Finds the first step whose `upTo` is not below the size: 20 uses the 34 picture, 40 the 64
    // one, and 200 is past the table and uses 256.
    const auto step = std::ranges::lower_bound(Steps, pixelsPerEm, {}, &Step::upTo);
    return step != Steps.end() ? step->size : GlyphKey::MaxPixelsPerEm;
}

// Limits the value before the cast, because casting a float that is out of range is undefined.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::fmin(std::fmax(std::round(value), 0.f), 255.f));
}

Color Faded(Color color, float alpha) {
    return color.WithAlpha(color.a * alpha);
}

}  // namespace

TextPainter::TextPainter(DrawList& list, const Affine2& toScreen, const ShapedText& text,
                         const TextLayout& layout)
    : _list(list),
      _glyphs(Single<GlyphCache>()),
      _toScreen(toScreen),
      _text(text),
      _layout(layout),
      _pixelsPerEm(RasterSizeFor(layout.size * std::max(glm::length(toScreen.x), glm::length(toScreen.y)))) {}

void TextPainter::Draw(const TextLook& look, std::span<const Sprite> sprites) {
    DrawBacking(look);
    for (const PlacedCharacter& placed : _layout.characters) {
        const RichCharacter& character = CharacterOf(placed);
        // A tagged colour replaces the look's colour but still takes its alpha, so the whole text
        // fades together.
        const Color color =
            look.tint * (character.color ? Faded(*character.color, look.color.a) : look.color);
        if (character.IsSprite()) {
            // `sprites` must follow the order of the text's own sprite list, with empty entries
            // for missing pictures.
            DrawSprite(placed, sprites[character.sprite], color);
        } else {
            DrawGlyph(placed, {}, color);
        }
        if (character.underline) {
            _list.FillRect(_toScreen, Underline(placed), color);
        }
    }
}

void TextPainter::DrawBacking(const TextLook& look) {
    // Sizes are rounded to whole steps so that they can be part of the key. An outline of 0.05 ems
    // at 64 pixels gives 12.8, so 13 steps or 3.25 pixels.
    const GlyphKey key{.outlineSteps = ToByte(look.outline * _pixelsPerEm * GlyphKey::OutlineStepsPerPixel),
                       .dropPixels = ToByte(look.shadow * _pixelsPerEm)};
    if (!key.IsBacking()) {
        return;
    }
    // The backing shows through a fading letter, so it fades faster to keep the text from turning dark.
    const float alpha = look.color.a * look.tint.a;
    // At half alpha the backing gets a quarter. The tint's alpha is already in `alpha`, so it is
    // set to 1 here to keep it from counting again.
    const Color color = Faded(look.outlineColor * look.tint.WithAlpha(1), alpha * alpha);
    const Vec2 margin(look.outline * _layout.size);
    for (const PlacedCharacter& placed : _layout.characters) {
        const RichCharacter& character = CharacterOf(placed);
        if (!character.IsSprite()) {
            DrawGlyph(placed, key, color);
        }
        if (character.underline) {
            const Rect line = Underline(placed);
            _list.FillRect(_toScreen, {line.min - margin, line.max + margin}, color);
        }
    }
}

void TextPainter::DrawGlyph(const PlacedCharacter& placed, GlyphKey key, Color color) {
    const RichCharacter& character = CharacterOf(placed);
    key.character = character.code;
    key.weight = _text.WeightOf(character);
    key.pixelsPerEm = _pixelsPerEm;
    // Characters without ink, such as spaces, have an empty region and are skipped.
    if (const GlyphPicture picture = _glyphs.Find(_list.GetAtlas(), key); picture.region) {
        // At size 40 with a 64 pixel picture, one pixel is 0.625 units.
        const float unitsPerPixel = _layout.size / _pixelsPerEm;
        const Vec2 min = placed.pen + picture.offset * unitsPerPixel;
        const Rect rect{min, min + picture.region.pixels * unitsPerPixel};
        _list.DrawRegion(picture.region, _toScreen, rect, color);
    }
}

void TextPainter::DrawSprite(const PlacedCharacter& placed, const Sprite& sprite, Color color) {
    if (sprite) {
        const Vec2 size(placed.advance, ShapedText::SpriteHeight * _layout.size);
        // Centres the sprite on the capitals. At size 40 with capitals of 28 it is 46 high and
        // starts 9 below the baseline.
        const Vec2 min = placed.pen + Vec2(0, (_layout.capitalHeight - size.y) / 2);
        _list.DrawSprite(sprite, _toScreen, {min, min + size}, {.tint = color, .sliceScale = 0});
    }
}

Rect TextPainter::Underline(const PlacedCharacter& placed) const {
    // At size 40 the line runs from 6.8 to 4 below the baseline. It is as wide as the advance, so
    // the lines of neighbouring characters meet.
    const Vec2 min = placed.pen - Vec2(0, (UnderlineDepth + UnderlineThickness) * _layout.size);
    return {min, min + Vec2(placed.advance, UnderlineThickness * _layout.size)};
}

const RichCharacter& TextPainter::CharacterOf(const PlacedCharacter& placed) const {
    return _text.Text().characters[placed.index];
}

}  // namespace engine
