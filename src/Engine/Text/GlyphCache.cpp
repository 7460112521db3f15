/*
 * Turns a glyph key into an atlas picture and its offset from the pen, drawing on first use.
 * `Find` packs the key into one id for both the atlas and `_offsets`. The callback runs when the
 * atlas has to add the id, and later finds reuse the offset stored then.
 */
#include "Engine/Text/GlyphCache.h"

#include "Engine/Core/Registry.h"
#include "Engine/Text/GlyphOutline.h"

namespace engine {
namespace {

// The fields below the character take 33 bits, so a Unicode code point of up to 21 bits fits and
// different keys get different ids.
std::uint64_t Pack(const GlyphKey& key) {
    std::uint64_t id = key.character;
    id = id << 1 | (key.weight == FontWeight::ExtraBold ? 1 : 0);
    id = id << 16 | key.pixelsPerEm;
    id = id << 8 | key.outlineSteps;
    return id << 8 | key.dropPixels;
}

GlyphBitmap Rasterize(const GlyphKey& key) {
    const GlyphBitmap glyph = Service<IGlyphs>().Rasterize(key.weight, key.character, key.pixelsPerEm);
    const float radius = static_cast<float>(key.outlineSteps) / GlyphKey::OutlineStepsPerPixel;
    return key.IsBacking() ? OutlineOf(glyph, radius, key.dropPixels) : glyph;
}

/// White, inside a clear margin that lets the edges be filtered when the text is moved or turned.
Bitmap ToBitmap(const GlyphBitmap& glyph) {
    if (glyph.coverage.empty()) {
        return {};
    }
    Bitmap bitmap(glyph.width + 2, glyph.height + 2, {255, 255, 255, 0});
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            bitmap.At(x + 1, y + 1).a = glyph.coverage[y * glyph.width + x];
        }
    }
    return bitmap;
}

}  // namespace

GlyphPicture GlyphCache::Find(Atlas& atlas, const GlyphKey& key) {
    const std::uint64_t id = Pack(key);
    Vec2& offset = _offsets[id];
    const AtlasRegion region = atlas.FindOrAdd(id, [&] {
        const GlyphBitmap glyph = Rasterize(key);
        // Left 2, top 20 and height 24 give (1, -5), one pixel out for the clear margin.
        offset = Vec2(glyph.left - 1, glyph.top - glyph.height - 1);
        return ToBitmap(glyph);
    });
    return {region, offset};
}

}  // namespace engine
