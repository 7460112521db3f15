#include "Platform/Sdl/SdlGlyphs.h"

#include <algorithm>
#include <string>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "Engine/Assets/Files.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings.h"

namespace platform {
namespace {

/// SDL_ttf measures in whole pixels, so measuring is done at a size that makes them negligible.
constexpr int MeasuringSize = 1000;
constexpr char32_t Placeholder = 0xFFFD;

/// SDL_ttf counts its users, and shuts down with the last.
struct FontLibrary {
    FontLibrary() {
        if (TTF_Init() != 0) {
            throw engine::Error(fmt::format("Cannot start the font library: {}", TTF_GetError()));
        }
    }
    FontLibrary(const FontLibrary&) = delete;
    ~FontLibrary() { TTF_Quit(); }
};

struct Metrics {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
};

Metrics MetricsOf(TTF_Font* font, char32_t character) {
    Metrics m;
    TTF_GlyphMetrics32(font, character, &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance);
    return m;
}

float ToEms(int measured) {
    return static_cast<float>(measured) / MeasuringSize;
}

/// Copies the inked part of a rendered line whose pen stands at `pen`.
engine::GlyphBitmap CropToInk(const SDL_Surface& line, SDL_Point pen) {
    // The pixels of a shaded surface are palette indexes that run from no ink to full ink.
    const auto* pixels = static_cast<const std::uint8_t*>(line.pixels);
    SDL_Rect ink{};
    for (int y = 0; y < line.h; ++y) {
        for (int x = 0; x < line.w; ++x) {
            if (const SDL_Rect pixel{x, y, 1, 1}; pixels[y * line.pitch + x] != 0) {
                SDL_UnionRect(&ink, &pixel, &ink);
            }
        }
    }
    engine::GlyphBitmap glyph{.width = ink.w, .height = ink.h, .left = ink.x - pen.x, .top = pen.y - ink.y};
    for (int y = ink.y; y < ink.y + ink.h; ++y) {
        const std::uint8_t* row = pixels + y * line.pitch + ink.x;
        glyph.coverage.insert(glyph.coverage.end(), row, row + ink.w);
    }
    return glyph;
}

}  // namespace

/// One font file, opened twice, because a change of size empties a font's cache of measures.
class SdlGlyphs::Face {
public:
    Face(engine::IFiles& files, const std::string& path)
        : _bytes(files.Read(path)), _measuring(Open(path)), _drawing(Open(path)) {}

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(_measuring.get(), character) != 0; }
    Metrics Measure(char32_t character) const { return MetricsOf(_measuring.get(), Shown(character)); }

    /// SDL_ttf applies an OpenType font's kerning only to whole strings. The bars hide overhanging ink.
    int Kerning(char32_t first, char32_t second) const {
        const int pair = Width({U'|', Shown(first), Shown(second), U'|'}) - Width(U"||");
        return pair - Measure(first).advance - Measure(second).advance;
    }

    engine::GlyphBitmap Rasterize(char32_t character, int pixelsPerEm) {
        TTF_Font* font = _drawing.get();
        TTF_SetFontSize(font, pixelsPerEm);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
            TTF_RenderGlyph32_Shaded(font, Shown(character), {255, 255, 255, 255}, {0, 0, 0, 255}),
            &SDL_FreeSurface);
        if (!line) {
            return {};
        }
        // The surface grows to hold ink that lies left of the pen or above the ascent.
        const Metrics metrics = MetricsOf(font, Shown(character));
        return CropToInk(*line, {std::max(0, -metrics.minX), std::max(TTF_FontAscent(font), metrics.maxY)});
    }

private:
    using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    Font Open(const std::string& path) const {
        SDL_RWops* stream = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
        Font font(TTF_OpenFontRW(stream, SDL_TRUE, MeasuringSize), &TTF_CloseFont);
        if (!font) {
            throw engine::Error(fmt::format("Cannot read the font {}: {}", path, TTF_GetError()));
        }
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    char32_t Shown(char32_t character) const { return Has(character) ? character : Placeholder; }

    int Width(const std::u32string& text) const {
        int width = 0;
        TTF_SizeUTF8(_measuring.get(), engine::EncodeUtf8(text).c_str(), &width, nullptr);
        return width;
    }

    FontLibrary _library;
    std::string _bytes;
    Font _measuring;
    Font _drawing;
};

SdlGlyphs::SdlGlyphs(engine::IFiles& files)
    : _bold(std::make_unique<Face>(files, "fonts/LeagueSpartan-Bold.otf")),
      _extraBold(std::make_unique<Face>(files, "fonts/LeagueSpartan-ExtraBold.otf")),
      _fallback(std::make_unique<Face>(files, "fonts/DejaVuSans-Bold.ttf")) {}

SdlGlyphs::~SdlGlyphs() = default;

float SdlGlyphs::CapitalHeight() {
    return ToEms(_bold->Measure(U'H').maxY);
}

float SdlGlyphs::Advance(engine::FontWeight weight, char32_t character) {
    return ToEms(FaceFor(weight, character).Measure(character).advance);
}

float SdlGlyphs::Kerning(engine::FontWeight weight, char32_t first, char32_t second) {
    const auto [entry, isNew] = _kerning.try_emplace({weight, first, second}, 0.f);
    if (isNew) {
        // The fallback also holds scripts that reorder and join, where a pair's width says nothing of
        // kerning.
        const Face& face = FaceFor(weight, first);
        const bool kerned = &face != _fallback.get() && face.Has(second);
        entry->second = kerned ? ToEms(face.Kerning(first, second)) : 0;
    }
    return entry->second;
}

engine::GlyphBitmap SdlGlyphs::Rasterize(engine::FontWeight weight, char32_t character, int pixelsPerEm) {
    return FaceFor(weight, character).Rasterize(character, pixelsPerEm);
}

SdlGlyphs::Face& SdlGlyphs::FaceFor(engine::FontWeight weight, char32_t character) {
    Face& face = weight == engine::FontWeight::ExtraBold ? *_extraBold : *_bold;
    return face.Has(character) ? face : *_fallback;
}

}  // namespace platform
