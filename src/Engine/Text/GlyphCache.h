/// Puts glyphs and their outlines into the sprites' atlas as they are first drawn.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "Engine/Render/Atlas.h"
#include "Engine/Text/IGlyphs.h"

namespace engine {

/// One picture of a character: the letter itself, or, with an outline or a drop, the shape behind it.
struct GlyphKey {
    static constexpr int MaxPixelsPerEm = 256;
    static constexpr int OutlineStepsPerPixel = 4;

    char32_t character = 0;
    FontWeight weight = FontWeight::Bold;
    std::uint16_t pixelsPerEm = 0;
    std::uint8_t outlineSteps = 0;
    std::uint8_t dropPixels = 0;

    bool IsBacking() const { return outlineSteps > 0 || dropPixels > 0; }
};

struct GlyphPicture {
    AtlasRegion region;
    Vec2 offset;  // pixels from the pen to the bottom left corner
};

class GlyphCache {
public:
    /// The region is empty for a character without ink.
    GlyphPicture Find(Atlas& atlas, const GlyphKey& key);

private:
    std::unordered_map<std::uint64_t, Vec2> _offsets;
};

}  // namespace engine
