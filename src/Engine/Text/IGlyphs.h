/// The game's typeface as the engine needs it: measures for layout, and pictures of single characters.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Enum.h"

namespace engine {

enum class FontWeight { Bold, ExtraBold };
ENGINE_ENUM(FontWeight, Bold, ExtraBold)

/// How much of each pixel a character covers, in rows from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // pixels from the pen to the first column
    int top = 0;   // pixels from the baseline up to the top edge
    std::vector<std::uint8_t> coverage;
};

/// Measures are in ems, so they hold at every size. A character that no font has gives a placeholder.
class IGlyphs {
public:
    virtual ~IGlyphs() = default;

    virtual float CapitalHeight() = 0;
    virtual float Advance(FontWeight weight, char32_t character) = 0;
    /// What to add to the advance of `first` when `second` follows it.
    virtual float Kerning(FontWeight weight, char32_t first, char32_t second) = 0;
    /// Empty for a character without ink.
    virtual GlyphBitmap Rasterize(FontWeight weight, char32_t character, int pixelsPerEm) = 0;
};

}  // namespace engine
