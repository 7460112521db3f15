/*
 * Builds the backing shape by stamping a soft disc on a larger bitmap for every inked pixel of the
 * glyph. Overlapping stamps keep the highest coverage, so their order does not matter. `OutlineOf`
 * sizes the bitmap first, because `Stamp` writes without checking bounds.
 */
#include "Engine/Text/GlyphOutline.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::uint8_t Solid = 255;

std::uint8_t CoverageAt(const GlyphBitmap& glyph, int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < glyph.width && y < glyph.height;
    return inside ? glyph.coverage[y * glyph.width + x] : 0;
}

// Neighbours outside the bitmap count as 0, so a pixel on its border is not interior.
bool IsInterior(const GlyphBitmap& glyph, int x, int y) {
    return std::min({CoverageAt(glyph, x, y), CoverageAt(glyph, x - 1, y), CoverageAt(glyph, x + 1, y),
                     CoverageAt(glyph, x, y - 1), CoverageAt(glyph, x, y + 1)}) == Solid;
}

/// Paints a disc whose coverage falls to zero at `reach`, swept `drop` pixels down.
void Stamp(GlyphBitmap& target, int centerX, int centerY, float reach, int drop) {
    // A reach of 2.5 gives 2, since a pixel 3 away would get no coverage.
    const int extent = static_cast<int>(std::ceil(reach)) - 1;
    for (int y = -extent; y <= extent + drop; ++y) {
        // Rows 0 to `drop` count as level with the centre. With a drop of 3, row 2 gives 0 and row
        // 5 gives 2.
        const int dy = y - std::clamp(y, 0, drop);
        for (int x = -extent; x <= extent; ++x) {
            const float cover = std::clamp(reach - std::sqrt(static_cast<float>(x * x + dy * dy)), 0.f, 1.f);
            std::uint8_t& pixel = target.coverage[(centerY + y) * target.width + centerX + x];
            pixel = std::max(pixel, static_cast<std::uint8_t>(cover * Solid));
        }
    }
}

}  // namespace

GlyphBitmap OutlineOf(const GlyphBitmap& glyph, float radius, int drop) {
    if (glyph.coverage.empty()) {
        return {};
    }
    // The longest reach is `radius` + 1, which extends ceil(`radius`) pixels, so one clear pixel
    // is left at the border.
    const int margin = static_cast<int>(std::ceil(radius)) + 1;
    GlyphBitmap outline{.width = glyph.width + 2 * margin,
                        .height = glyph.height + 2 * margin + drop,
                        .left = glyph.left - margin,
                        .top = glyph.top + margin};
    outline.coverage.resize(static_cast<std::size_t>(outline.width) * outline.height);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            // A part-covered pixel lies that much further from the edge, which keeps the outline smooth.
            const float cover = static_cast<float>(CoverageAt(glyph, x, y)) / Solid;
            if (IsInterior(glyph, x, y)) {
                // This fills just the pixel itself; the full discs of the edge pixels make the
                // outline around it.
                Stamp(outline, x + margin, y + margin, 1, 0);
            } else if (cover > 0) {
                Stamp(outline, x + margin, y + margin, radius + cover, drop);
            }
        }
    }
    return outline;
}

}  // namespace engine
