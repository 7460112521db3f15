/*
 * Sprites are rasterised at power-of-two levels and packed into shared texture pages, while large
 * ones get a texture of their own. A lookup goes through Find and, on a miss, through Rasterize
 * and Paint, then to Pack or straight to Store, which uploads the pixels and works out the region.
 * Levels are relative to _density, which starts at 0 and is set in Reset, so BeginFrame has to run
 * before the first lookup. Reset destroys the textures that regions point to, which is why
 * BeginFrame does it before the frame's regions are handed out.
 */
#include "Engine/Render/Atlas.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"

namespace engine {

namespace {

constexpr Vec2 DesignScreen{1080, 1920};
constexpr int Gutter = 1;
constexpr int LargestTexture = 4096;
constexpr std::size_t PageBudget = 2;
constexpr int ResizeSettleFrames = 20;
constexpr int StaleFrames = 600;

/// Pictures are made at the screen's density times a power of two, so that a sprite which grows or shrinks
/// is rasterised a few times at most.
int LevelFor(float magnification, Vec2 pixelsAtLevelZero) {
    constexpr float ToleratedStretch = 1.2f;
    constexpr float LargestMagnifiedArea = 1024 * 1024;
    constexpr float SmallestSide = 8;
    const auto pixelsAt = [&](int level) { return pixelsAtLevelZero * std::ldexp(1.f, level); };

    int level = 0;
    // A picture may be stretched up to 1.2 times before a larger one is made. A magnification of 3
    // gives 2.5, which two halvings bring to 0.625, so the level is 2, or four times the pixels a
    // side.
    float wanted = magnification / ToleratedStretch;
    for (; wanted > 1 && level < 2 && pixelsAt(level + 1).x * pixelsAt(level + 1).y <= LargestMagnifiedArea;
         wanted /= 2) {
        ++level;
    }
    // The way down mirrors this: 0.27 gives 0.225, then 0.45, then 0.9, so the level is -2. It
    // stops early if the shorter side would drop below 8 pixels.
    for (; level <= 0 && wanted <= 0.5f && level > -3 &&
           std::min(pixelsAt(level - 1).x, pixelsAt(level - 1).y) >= SmallestSide;
         wanted *= 2) {
        --level;
    }
    return level;
}

/// Filtering mixes in the colour of clear pixels, so they take that of a visible neighbour.
void SpreadColors(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y).a != 0) {
                continue;
            }
            Pixel strongest = bitmap.At(x, y);
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column) {
                    // Pixels already recoloured by this pass still have alpha 0 and cannot win
                    // here, so working in place spreads colour by one pixel and no further.
                    if (bitmap.At(column, row).a > strongest.a) {
                        strongest = bitmap.At(column, row);
                    }
                }
            }
            bitmap.At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

/// Repeats the edges, so that filtering never reaches a neighbour on the page.
Bitmap WithGutter(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2 * Gutter, bitmap.height + 2 * Gutter);
    for (int y = 0; y < padded.height; ++y) {
        // Clamping needs at least one row and one column. Pack turns empty bitmaps away before
        // they get here.
        const int row = std::clamp(y - Gutter, 0, bitmap.height - 1);
        for (int x = 0; x < padded.width; ++x) {
            padded.At(x, y) = bitmap.At(std::clamp(x - Gutter, 0, bitmap.width - 1), row);
        }
    }
    return padded;
}

AtlasRegion Store(ITexture& texture, Vec2 textureSize, int x, int y, Bitmap bitmap) {
    SpreadColors(bitmap);
    texture.Write(x, y, WithGutter(bitmap));
    const Vec2 pixels{bitmap.width, bitmap.height};
    // Bitmap rows run down and picture coordinates run up, so the origin is the bottom edge and
    // the vertical span is negative. A 10 by 20 bitmap at (0, 0) of a 100 by 100 texture gets
    // origin (0.01, 0.21) and span (0.1, -0.2).
    return {&texture, Vec2{x + Gutter, y + Gutter + bitmap.height} / textureSize,
            Vec2{pixels.x, -pixels.y} / textureSize, pixels};
}

}  // namespace

// Takes the lowest shelf that fits, or opens a new one below the last if that would waste too much
// height. For a height of 20 the limit is 38: a 40 high shelf is passed over for a new one of 24,
// but still used when the page has no room for another.
std::optional<PixelRect> Atlas::Page::Reserve(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = height <= shelf.height && shelf.usedWidth + width <= side;
        if (fits && (!best || shelf.height < best->height)) {
            best = &shelf;
        }
    }
    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    const bool wasteful = !best || best->height > height * 3 / 2 + 8;
    if (wasteful && width <= side && top + height <= side) {
        // A little headroom lets pictures of nearly the same height share the shelf.
        best = &shelves.emplace_back(Shelf{top, std::min((height + 7) / 8 * 8, side - top)});
    }
    if (!best) {
        return std::nullopt;
    }
    best->usedWidth += width;
    return PixelRect{best->usedWidth - width, best->y, width, height};
}

void Atlas::BeginFrame(Vec2 screenSize) {
    ++_frame;
    const float density = std::min(screenSize.x / DesignScreen.x, screenSize.y / DesignScreen.y);
    if (density != _screenDensity) {
        _screenDensity = density;
        _resizedAt = _frame;
    }
    // A change beyond a factor of two rebuilds at once, and so does the first frame, as _density
    // is still 0. Smaller changes wait until the density has held for 20 frames, so dragging a
    // window does not rebuild on each step.
    const bool farOff = density > 2 * _density || 2 * density < _density;
    const bool resized = density != _density && (farOff || _frame - _resizedAt >= ResizeSettleFrames);
    // The pause keeps a scene that really needs more pages from rebuilding them every frame.
    const bool overfull = _pages.size() > PageBudget && _frame - _resetAt >= StaleFrames;
    if (resized || overfull) {
        Reset();
    } else if (_frame % StaleFrames == 0) {
        ReleaseUnusedTextures();
    }
}

AtlasRegion Atlas::Picture(const Sprite& sprite, float density) {
    return Find(sprite, density, false);
}

AtlasRegion Atlas::Silhouette(const Sprite& sprite, float density) {
    return Find(sprite, density, true);
}

AtlasRegion Atlas::White() {
    if (!_white) {
        _white = Pack(Bitmap(1, 1, {255, 255, 255, 255}));
    }
    return _white;
}

AtlasRegion Atlas::Find(const Sprite& sprite, float density, bool silhouette) {
    if (!sprite) {
        return {};
    }
    const int level = LevelFor(density / _density, sprite.Size() * _density);
    // This reference stays valid across Rasterize because nothing it calls touches _sprites.
    std::vector<Raster>& rasters = _sprites[sprite];
    auto raster = std::ranges::find_if(
        rasters, [&](const Raster& made) { return made.level == level && made.silhouette == silhouette; });
    if (raster == rasters.end()) {
        // A failed sprite is kept too, with an empty region, so later lookups at this level return
        // at once.
        raster = rasters.insert(raster, Rasterize(sprite, level, silhouette));
    }
    raster->lastUsed = _frame;
    return raster->region;
}

Atlas::Raster Atlas::Rasterize(const Sprite& sprite, int level, bool silhouette) {
    Raster raster{level, silhouette};
    Bitmap bitmap = Paint(sprite, std::ldexp(_density, level));
    if (silhouette) {
        for (Pixel& pixel : bitmap.pixels) {
            pixel = {255, 255, 255, pixel.a};
        }
    }
    const int width = bitmap.width + 2 * Gutter;
    const int height = bitmap.height + 2 * Gutter;
    // On a 4096 page the area limit is 699050 pixels: 802 by 802 is packed, 1026 by 1026 gets its
    // own texture. So does a 2100 by 100 strip, for its length.
    if (width * height > PageSide() * PageSide() / 24 || std::max(width, height) > PageSide() / 2) {
        raster.ownTexture = _graphics.CreateTexture(width, height);
        raster.region = Store(*raster.ownTexture, {width, height}, 0, 0, std::move(bitmap));
    } else {
        raster.region = Pack(std::move(bitmap));
    }
    return raster;
}

Bitmap Atlas::Paint(const Sprite& sprite, float density) {
    // Reset leaves this set alone, so a sprite that failed once is neither retried nor logged
    // again.
    if (_unpaintable.contains(sprite)) {
        return {};
    }
    const auto limit = static_cast<float>(std::min(_graphics.MaxTextureSize(), LargestTexture) - 2 * Gutter);
    // Each side is at least one pixel and leaves room for the gutter within the largest texture.
    const glm::ivec2 pixels = glm::clamp(glm::round(sprite.Size() * density), 1.f, limit);
    try {
        return _graphics.RasterizeSvg(sprite.SvgAt(pixels.x, pixels.y));
    } catch (const std::exception& error) {
        _unpaintable.insert(sprite);
        Log::Error(fmt::format("{}: {}", sprite.Path(), error.what()));
        return {};
    }
}

AtlasRegion Atlas::Pack(Bitmap bitmap) {
    const int width = bitmap.width + 2 * Gutter;
    const int height = bitmap.height + 2 * Gutter;
    // The size check also ends the loop below: a bitmap that passes it fits on a fresh page.
    if (bitmap.IsEmpty() || std::max(width, height) > PageSide()) {
        return {};
    }
    for (std::size_t index = 0;; ++index) {
        if (index == _pages.size()) {
            // Pages may move as the vector grows, but the textures are held by pointer, so regions
            // already handed out keep their addresses.
            _pages.push_back({_graphics.CreateTexture(PageSide(), PageSide()), PageSide()});
        }
        Page& page = _pages[index];
        if (const auto place = page.Reserve(width, height)) {
            return Store(*page.texture, {page.side, page.side}, place->x, place->y, std::move(bitmap));
        }
    }
}

int Atlas::PageSide() const {
    return std::min(_graphics.MaxTextureSize(), _density > 0.6f ? LargestTexture : LargestTexture / 2);
}

void Atlas::ReleaseUnusedTextures() {
    for (auto& [sprite, rasters] : _sprites) {
        std::erase_if(rasters, [&](const Raster& raster) {
            // Space on a page cannot be given back singly, so just the separate textures go. The
            // sweep runs every 600 frames, so an idle one lasts 601 to 1200.
            return raster.ownTexture && _frame - raster.lastUsed > StaleFrames;
        });
    }
}

void Atlas::Reset() {
    // Pages, sprites, bitmaps and the white region must go together, or a cached region would
    // point to a destroyed texture.
    _pages.clear();
    _sprites.clear();
    _bitmaps.clear();
    _white = {};
    _density = _screenDensity;
    _resetAt = _frame;
}

}  // namespace engine
