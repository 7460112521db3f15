#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Engine/Render/Graphics.h"
#include "Engine/Render/Sprite.h"

namespace engine {

/// Where a picture lies in a texture. It is good until the frame ends; an empty one draws nothing.
struct AtlasRegion {
    explicit operator bool() const { return texture != nullptr; }

    /// The texture coordinate of a point of the picture: (0, 0) is its bottom left, (1, 1) its top right.
    Vec2 Uv(Vec2 point) const { return uvOrigin + uvSpan * point; }

    const ITexture* texture = nullptr;
    Vec2 uvOrigin{0, 0};
    Vec2 uvSpan{0, 0};
    Vec2 pixels{0, 0};
};

/// Packs sprites and glyphs into a few shared textures as they are first drawn. It starts afresh between
/// frames when the screen has changed or stale pictures have piled up, so ask for a region every frame.
class Atlas {
public:
    explicit Atlas(IGraphics& graphics) : _graphics(graphics) {}

    void BeginFrame(Vec2 screenSize);

    /// The sprite, sharp at `density` screen pixels a design pixel. One that cannot be painted is reported
    /// once and has no region.
    AtlasRegion Picture(const Sprite& sprite, float density);

    /// The sprite's shape in white.
    AtlasRegion Silhouette(const Sprite& sprite, float density);

    /// Plain white, for untextured shapes.
    AtlasRegion White();

    /// The bitmap kept under `key`, such as a glyph. `make` returns it when it is not in the atlas.
    template <class Make>
    AtlasRegion FindOrAdd(std::uint64_t key, Make&& make) {
        const auto found = _bitmaps.find(key);
        return found != _bitmaps.end() ? found->second : (_bitmaps[key] = Pack(make()));
    }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    struct Page {
        std::optional<PixelRect> Reserve(int width, int height);

        std::unique_ptr<ITexture> texture;
        int side = 0;
        std::vector<Shelf> shelves;
    };

    struct Raster {
        int level = 0;
        bool silhouette = false;
        AtlasRegion region;
        std::unique_ptr<ITexture> ownTexture;  // of a picture too large for a page
        std::int64_t lastUsed = 0;
    };

    AtlasRegion Find(const Sprite& sprite, float density, bool silhouette);
    Raster Rasterize(const Sprite& sprite, int level, bool silhouette);
    Bitmap Paint(const Sprite& sprite, float density);
    AtlasRegion Pack(Bitmap bitmap);
    int PageSide() const;
    void ReleaseUnusedTextures();
    void Reset();

    IGraphics& _graphics;
    std::vector<Page> _pages;
    std::unordered_map<Sprite, std::vector<Raster>, Sprite::Hash> _sprites;
    std::unordered_map<std::uint64_t, AtlasRegion> _bitmaps;
    std::unordered_set<Sprite, Sprite::Hash> _unpaintable;
    AtlasRegion _white;
    float _density = 0;  // of the screen the contents were made for
    float _screenDensity = 0;
    std::int64_t _frame = 0;
    std::int64_t _resizedAt = 0;
    std::int64_t _resetAt = 0;
};

}  // namespace engine
