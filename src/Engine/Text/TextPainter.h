/// Draws one laid-out text: first every outline and shadow, then the letters, underlines and inline sprites.
#pragma once

#include <span>

#include "Engine/Core/Color.h"
#include "Engine/Render/Affine2.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Text/GlyphCache.h"
#include "Engine/Text/ShapedText.h"

namespace engine {

class DrawList;

struct TextLook {
    /// Of characters outside colour tags. Its alpha fades all of the text.
    Color color;
    Color outlineColor;
    Color tint;         // multiplies everything
    float outline = 0;  // ems
    float shadow = 0;   // ems that the outline is drawn out downwards
};

/// Lives for one drawing; it borrows all that it is given.
class TextPainter {
public:
    TextPainter(DrawList& list, const Affine2& toScreen, const ShapedText& text, const TextLayout& layout);

    /// `sprites` holds the picture of each of the text's inline sprites.
    void Draw(const TextLook& look, std::span<const Sprite> sprites);

private:
    void DrawBacking(const TextLook& look);
    void DrawGlyph(const PlacedCharacter& placed, GlyphKey key, Color color);
    void DrawSprite(const PlacedCharacter& placed, const Sprite& sprite, Color color);
    Rect Underline(const PlacedCharacter& placed) const;
    const RichCharacter& CharacterOf(const PlacedCharacter& placed) const;

    DrawList& _list;
    GlyphCache& _glyphs;
    Affine2 _toScreen;
    const ShapedText& _text;
    const TextLayout& _layout;
    std::uint16_t _pixelsPerEm;
};

}  // namespace engine
