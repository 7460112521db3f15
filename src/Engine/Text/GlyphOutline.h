/// Grows a glyph into the solid shape that is drawn behind it as its outline and drop shadow.
#pragma once

#include "Engine/Text/IGlyphs.h"

namespace engine {

/// The glyph widened by `radius` pixels all round, with round corners, and drawn out `drop` pixels downwards.
GlyphBitmap OutlineOf(const GlyphBitmap& glyph, float radius, int drop);

}  // namespace engine
