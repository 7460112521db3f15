#pragma once

#include "Engine/Text/IGlyphs.h"

/// A font of solid blocks half an em wide, in which only "AV" is kerned.
class BlockGlyphs final : public engine::IGlyphs {
public:
    float CapitalHeight() override { return 0.6f; }

    float Advance(engine::FontWeight, char32_t) override {
        ++measured;
        return 0.5f;
    }

    float Kerning(engine::FontWeight, char32_t first, char32_t second) override {
        return first == U'A' && second == U'V' ? -0.1f : 0;
    }

    engine::GlyphBitmap Rasterize(engine::FontWeight, char32_t, int pixelsPerEm) override {
        const int side = pixelsPerEm / 2;
        return {.width = side,
                .height = side,
                .top = side,
                .coverage = std::vector<std::uint8_t>(side * side, 255)};
    }

    int measured = 0;
};
