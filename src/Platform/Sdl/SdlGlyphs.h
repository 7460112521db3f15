/// The game's typeface through SDL_ttf: League Spartan, with DejaVu for the characters that it lacks.
#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "Engine/Text/IGlyphs.h"

namespace engine {
class IFiles;
}

namespace platform {

class SdlGlyphs final : public engine::IGlyphs {
public:
    /// Reads the fonts from "fonts/". Throws if one is missing or damaged.
    explicit SdlGlyphs(engine::IFiles& files);
    ~SdlGlyphs() override;

    float CapitalHeight() override;
    float Advance(engine::FontWeight weight, char32_t character) override;
    float Kerning(engine::FontWeight weight, char32_t first, char32_t second) override;
    engine::GlyphBitmap Rasterize(engine::FontWeight weight, char32_t character, int pixelsPerEm) override;

private:
    class Face;

    Face& FaceFor(engine::FontWeight weight, char32_t character);

    std::unique_ptr<Face> _bold;
    std::unique_ptr<Face> _extraBold;
    std::unique_ptr<Face> _fallback;
    std::map<std::tuple<engine::FontWeight, char32_t, char32_t>, float> _kerning;
};

}  // namespace platform
