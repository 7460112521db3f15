/*
 * Sprites, atlas regions and meshes become vertices and indices in two shared lists, split into
 * runs that each become at most one device call. Begin empties the lists and starts the atlas
 * frame, the drawing methods append, and End submits the runs in order. A run stores where it
 * starts and ends where the next begins, so the lists may only grow at the back between Begin and
 * End. Indices count from the run's first vertex, which is why OpenRun comes before new vertices
 * are added.
 */
#include "Engine/Render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
    // The comparison is false for NaN, which therefore becomes 0 and never reaches the cast. A
    // channel of 0.5 gives 128.
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.f) * 255 + 0.5f) : 0;
}

Pixel ToPixel(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

/// Local units that a design pixel of the borders takes: less than asked for where they would overlap.
float BorderScale(const SpriteSlice& slice, Vec2 size, float wanted) {
    const Vec2 borders{slice.left + slice.right, slice.top + slice.bottom};
    // Borders of 20 and 20 in a width of 30 leave room for 0.75, so they shrink to 15 each and
    // meet. The floor avoids dividing by zero without borders. A rect with a negative side gives a
    // negative result, and DrawSprite then stretches the whole picture.
    const Vec2 room = size / glm::max(borders, 1e-3f);
    return std::min({wanted, room.x, room.y});
}

}  // namespace

void DrawList::Begin(Vec2 screenSize, Color background) {
    const glm::ivec2 pixels = glm::max(glm::round(screenSize), 1.f);
    _height = static_cast<float>(pixels.y);
    _blend = Blend::Alpha;
    // Clips left over from the last frame are dropped, and the whole screen becomes the base that
    // later clips narrow.
    _clips.assign(1, {0, 0, pixels.x, pixels.y});
    _runs.clear();
    _vertices.clear();
    _indices.clear();
    // This may discard the atlas contents, so it has to come before the frame's first region is
    // looked up.
    _atlas.BeginFrame(pixels);
    _graphics.BeginFrame(pixels.x, pixels.y, ToPixel(background));
}

void DrawList::End() {
    for (std::size_t index = 0; index < _runs.size(); ++index) {
        const Run& run = _runs[index];
        const bool isLast = index + 1 == _runs.size();
        const std::size_t vertexEnd = isLast ? _vertices.size() : _runs[index + 1].firstVertex;
        const std::size_t indexEnd = isLast ? _indices.size() : _runs[index + 1].firstIndex;
        // A run can be empty, as after a strip of fewer than three vertices, and a clip can have
        // no area. Neither is worth a device call.
        if (indexEnd > run.firstIndex && run.clip.width > 0 && run.clip.height > 0) {
            _graphics.Draw({run.texture, run.blend, run.clip,
                            std::span(_vertices).first(vertexEnd).subspan(run.firstVertex),
                            std::span(_indices).first(indexEnd).subspan(run.firstIndex)});
        }
    }
}

void DrawList::PushClip(const Rect& screenRect) {
    const PixelRect outer = _clips.back();
    const auto within = [](float value, int start, int length) {
        // Limiting the value before the cast keeps huge coordinates from overflowing an int, and
        // fmax turns NaN into 0.
        return start + static_cast<int>(std::fmin(std::fmax(std::round(value) - start, 0), length));
    };
    const int left = within(screenRect.min.x, outer.x, outer.width);
    const int right = within(screenRect.max.x, outer.x, outer.width);
    // Device rows run down, so the rect's upper edge gives the top. On a screen 1920 high, y from
    // 100 to 300 becomes rows 1620 to 1820.
    const int top = within(_height - screenRect.max.y, outer.y, outer.height);
    const int bottom = within(_height - screenRect.min.y, outer.y, outer.height);
    _clips.push_back({left, top, std::max(right - left, 0), std::max(bottom - top, 0)});
}

void DrawList::PopClip() {
    // The base clip stays, so one PopClip too many does no harm and _clips.back() remains valid.
    if (_clips.size() > 1) {
        _clips.pop_back();
    }
}

void DrawList::DrawSprite(const Sprite& sprite, const Affine2& toScreen, const Rect& rect,
                          const SpriteStyle& style) {
    const Patch whole{rect.min, rect.max};
    const Pixel tint = ToPixel(style.tint);
    // Visibility is tested before the atlas is asked, so sprites off the screen are not
    // rasterised.
    if (!sprite || tint.a == 0 || style.fill.amount <= 0 || !IsVisible(toScreen, whole)) {
        return;
    }
    const Vec2 size = whole.max - whole.min;
    const float borderScale = sprite.IsSliced() ? BorderScale(sprite.Slice(), size, style.sliceScale) : 0;
    // Sliced sprites use the requested scale, not the shrunken one, so resizing a box does not ask
    // for a different picture. Otherwise 100 design pixels over 200 units give 2, and a transform
    // of 1.5 pixels a unit makes the density 3.
    const Vec2 stretch = borderScale > 0 ? Vec2(style.sliceScale) : glm::abs(size) / sprite.Size();
    const float density = std::max(stretch.x * glm::length(toScreen.x), stretch.y * glm::length(toScreen.y));

    const auto add = [&](const AtlasRegion& region, Pixel color) {
        if (borderScale > 0) {
            for (const Patch& patch : NineSlices(sprite, whole, borderScale)) {
                AddFilled(region, toScreen, patch, whole, style.fill, color);
            }
        } else {
            AddFilled(region, toScreen, whole, whole, style.fill, color);
        }
    };
    add(_atlas.Picture(sprite, density), tint);
    if (style.flash.a > 0) {
        Color flash = style.flash;
        // The flash fades along with the sprite.
        flash.a *= style.tint.a;
        add(_atlas.Silhouette(sprite, density), ToPixel(flash));
    }
}

void DrawList::DrawRegion(const AtlasRegion& region, const Affine2& toScreen, const Rect& rect, Color color) {
    const Patch patch{rect.min, rect.max};
    if (region && color.a > 0 && IsVisible(toScreen, patch)) {
        AddTiled(region, toScreen, patch, ToPixel(color));
    }
}

void DrawList::FillRect(const Affine2& toScreen, const Rect& rect, Color color) {
    DrawRegion(_atlas.White(), toScreen, rect, color);
}

void DrawList::DrawMesh(const AtlasRegion& region, std::span<const MeshVertex> vertices,
                        std::span<const int> indices) {
    if (!region) {
        return;
    }
    const int first = AddVertices(region, vertices);
    for (const int index : indices) {
        // Callers count from their own first vertex, so with four vertices already in the run
        // their index 2 becomes 6.
        _indices.push_back(first + index);
    }
}

void DrawList::DrawStrip(const AtlasRegion& region, std::span<const MeshVertex> vertices) {
    if (!region) {
        return;
    }
    const int first = AddVertices(region, vertices);
    // Each vertex after the second closes a triangle with the two before it: four vertices give
    // (0, 1, 2) and (1, 2, 3).
    for (int corner = 0; corner + 2 < std::ssize(vertices); ++corner) {
        AddTriangle(first + corner, first + corner + 1, first + corner + 2);
    }
}

std::array<DrawList::Patch, 9> DrawList::NineSlices(const Sprite& sprite, const Patch& whole,
                                                    float borderScale) {
    const Vec2 low{sprite.Slice().left, sprite.Slice().bottom};
    const Vec2 high{sprite.Slice().right, sprite.Slice().top};
    // The x and y of these points are used separately, as column and row lines, with rows going
    // from bottom to top. For a sprite 100 wide with borders of 20 and 10 on a rect from 0 to 300
    // at scale 1, the columns lie at 0, 20, 290 and 300, and their picture coordinates are 0, 0.2,
    // 0.9 and 1.
    const std::array lines{whole.min, whole.min + low * borderScale, whole.max - high * borderScale,
                           whole.max};
    const std::array uvs{Vec2(0), low / sprite.Size(), 1.f - high / sprite.Size(), Vec2(1)};
    std::array<Patch, 9> patches;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            patches[row * 3 + column] = {{lines[column].x, lines[row].y},
                                         {lines[column + 1].x, lines[row + 1].y},
                                         {uvs[column].x, uvs[row].y},
                                         {uvs[column + 1].x, uvs[row + 1].y}};
        }
    }
    return patches;
}

bool DrawList::IsVisible(const Affine2& toScreen, const Patch& patch) const {
    const Vec2 half = (patch.max - patch.min) * 0.5f;
    const Vec2 centre = ToDevice(toScreen.Point(patch.min + half));
    // Half the size of the upright box around the turned patch. A 100 by 40 patch turned by 90
    // degrees reaches 20 sideways and 50 up. The box can touch the clip where the patch itself
    // does not, so the test errs towards drawing.
    const float reachX = std::abs(toScreen.x.x * half.x) + std::abs(toScreen.y.x * half.y);
    const float reachY = std::abs(toScreen.x.y * half.x) + std::abs(toScreen.y.y * half.y);
    const PixelRect& clip = _clips.back();
    return reachX > 0 && reachY > 0 && centre.x + reachX > clip.x &&
           centre.x - reachX < clip.x + clip.width && centre.y + reachY > clip.y &&
           centre.y - reachY < clip.y + clip.height;
}

void DrawList::AddFilled(const AtlasRegion& region, const Affine2& toScreen, const Patch& patch,
                         const Patch& whole, const SpriteFill& fill, Pixel color) {
    // Borders of zero width make such patches, and the division below would fail on them.
    if (!region || patch.min.x == patch.max.x || patch.min.y == patch.max.y) {
        return;
    }
    if (fill.amount >= 1) {
        AddTiled(region, toScreen, patch, color);
        return;
    }
    // The cut is measured against the whole rect, so that it runs on unbroken across the nine
    // slices.
    for (const std::vector<Vec2>& polygon : fill.Cut(patch.min, patch.max, whole.min, whole.max)) {
        const int first = OpenRun(region.texture);
        for (const Vec2& corner : polygon) {
            const Vec2 uv =
                glm::mix(patch.uvMin, patch.uvMax, (corner - patch.min) / (patch.max - patch.min));
            _vertices.push_back({ToDevice(toScreen.Point(corner)), color, region.Uv(uv)});
        }
        // A fan around the first corner: five corners make three triangles.
        for (int corner = 1; corner + 1 < std::ssize(polygon); ++corner) {
            AddTriangle(first, first + corner, first + corner + 1);
        }
    }
}

// Software renderers overflow on large textured triangles, so a large patch goes out in tiles.
void DrawList::AddTiled(const AtlasRegion& region, const Affine2& toScreen, const Patch& patch, Pixel color) {
    constexpr float TileSide = 320;
    constexpr float MostTilesAcross = 32;
    const Vec2 pixels =
        glm::abs(patch.max - patch.min) * Vec2{glm::length(toScreen.x), glm::length(toScreen.y)};
    // Written as a negation so that NaN takes the single quad and is not cast to a tile count.
    if (!(pixels.x * pixels.y > TileSide * TileSide)) {
        AddQuad(region, toScreen, patch, color);
        return;
    }
    // 700 by 400 pixels make 3 by 2 tiles. Past 10240 pixels a side the count stays at 32 and the
    // tiles grow instead.
    const glm::ivec2 tiles = glm::min(glm::ceil(pixels / TileSide), MostTilesAcross);
    for (int row = 0; row < tiles.y; ++row) {
        for (int column = 0; column < tiles.x; ++column) {
            const Vec2 from = Vec2{column, row} / Vec2(tiles);
            // A tile's far edge comes from the same division as the next one's near edge, so the
            // two match exactly and leave no gap.
            const Vec2 to = Vec2{column + 1, row + 1} / Vec2(tiles);
            const Patch tile{glm::mix(patch.min, patch.max, from), glm::mix(patch.min, patch.max, to),
                             glm::mix(patch.uvMin, patch.uvMax, from),
                             glm::mix(patch.uvMin, patch.uvMax, to)};
            if (IsVisible(toScreen, tile)) {
                AddQuad(region, toScreen, tile, color);
            }
        }
    }
}

void DrawList::AddQuad(const AtlasRegion& region, const Affine2& toScreen, const Patch& patch, Pixel color) {
    const int first = OpenRun(region.texture);
    const Vec2 uvMin = region.Uv(patch.uvMin);
    const Vec2 uvMax = region.Uv(patch.uvMax);
    _vertices.push_back({ToDevice(toScreen.Point(patch.min)), color, uvMin});
    _vertices.push_back({ToDevice(toScreen.Point({patch.max.x, patch.min.y})), color, {uvMax.x, uvMin.y}});
    _vertices.push_back({ToDevice(toScreen.Point(patch.max)), color, uvMax});
    _vertices.push_back({ToDevice(toScreen.Point({patch.min.x, patch.max.y})), color, {uvMin.x, uvMax.y}});
    // Both triangles share the diagonal from the first corner to the third, so four vertices are
    // enough.
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void DrawList::AddTriangle(int a, int b, int c) {
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
}

int DrawList::AddVertices(const AtlasRegion& region, std::span<const MeshVertex> vertices) {
    const int first = OpenRun(region.texture);
    for (const MeshVertex& vertex : vertices) {
        _vertices.push_back({ToDevice(vertex.position), ToPixel(vertex.color), region.Uv(vertex.uv)});
    }
    return first;
}

int DrawList::OpenRun(const ITexture* texture) {
    // Only the last run is compared. Joining an earlier one with the same state would paint these
    // triangles beneath what came between. Changes of blend or clip take effect here, so they cost
    // nothing if nothing is drawn under them.
    if (_runs.empty() || _runs.back().texture != texture || _runs.back().blend != _blend ||
        _runs.back().clip != _clips.back()) {
        _runs.push_back({texture, _blend, _clips.back(), _vertices.size(), _indices.size()});
    }
    return static_cast<int>(_vertices.size() - _runs.back().firstVertex);
}

}  // namespace engine
