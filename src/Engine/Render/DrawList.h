#pragma once

#include <array>
#include <span>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Render/Affine2.h"
#include "Engine/Render/Atlas.h"
#include "Engine/Render/SpriteFill.h"

namespace engine {

/// How a sprite is coloured, stretched and cut.
struct SpriteStyle {
    Color tint{1, 1, 1, 1};
    /// Painted over the sprite's shape, as strongly as its alpha says.
    Color flash{1, 1, 1, 0};
    /// Local units that a design pixel of a nine-slice border takes; 0 stretches the whole picture.
    float sliceScale = 1;
    SpriteFill fill;
};

/// A corner of a free-form shape: a screen point, and a point of the picture from its bottom left (0..1).
struct MeshVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// Collects a frame's triangles in painting order. Neighbours with the same texture, blend and clip share a
/// draw call. Screen points are pixels with y up.
class DrawList {
public:
    explicit DrawList(IGraphics& graphics) : _graphics(graphics), _atlas(graphics) {}

    void Begin(Vec2 screenSize, Color background);

    /// Sends the frame to the device.
    void End();

    Atlas& GetAtlas() { return _atlas; }

    void SetBlend(Blend blend) { _blend = blend; }

    /// Narrows drawing to a part of the screen, until the matching `PopClip`.
    void PushClip(const Rect& screenRect);
    void PopClip();

    /// Stretches the sprite over `rect`, which `toScreen` places.
    void DrawSprite(const Sprite& sprite, const Affine2& toScreen, const Rect& rect,
                    const SpriteStyle& style = {});

    /// Stretches an atlas region, such as a glyph, over `rect`.
    void DrawRegion(const AtlasRegion& region, const Affine2& toScreen, const Rect& rect, Color color);

    void FillRect(const Affine2& toScreen, const Rect& rect, Color color);

    /// Three indices into `vertices` for each triangle.
    void DrawMesh(const AtlasRegion& region, std::span<const MeshVertex> vertices,
                  std::span<const int> indices);

    /// A ribbon: `vertices` holds the left and the right edge of each cross-section in turn.
    void DrawStrip(const AtlasRegion& region, std::span<const MeshVertex> vertices);

private:
    struct Run {
        const ITexture* texture;
        Blend blend;
        PixelRect clip;
        std::size_t firstVertex;
        std::size_t firstIndex;
    };

    /// A rectangle in local units and the part of the picture that it shows.
    struct Patch {
        Vec2 min;
        Vec2 max;
        Vec2 uvMin{0, 0};
        Vec2 uvMax{1, 1};
    };

    static std::array<Patch, 9> NineSlices(const Sprite& sprite, const Patch& whole, float borderScale);
    bool IsVisible(const Affine2& toScreen, const Patch& patch) const;
    void AddFilled(const AtlasRegion& region, const Affine2& toScreen, const Patch& patch, const Patch& whole,
                   const SpriteFill& fill, Pixel color);
    void AddTiled(const AtlasRegion& region, const Affine2& toScreen, const Patch& patch, Pixel color);
    void AddQuad(const AtlasRegion& region, const Affine2& toScreen, const Patch& patch, Pixel color);
    void AddTriangle(int a, int b, int c);

    /// These two return the index, within the run, of the first new vertex.
    int AddVertices(const AtlasRegion& region, std::span<const MeshVertex> vertices);
    int OpenRun(const ITexture* texture);

    Vec2 ToDevice(Vec2 screenPoint) const { return {screenPoint.x, _height - screenPoint.y}; }

    IGraphics& _graphics;
    Atlas _atlas;
    float _height = 0;
    Blend _blend = Blend::Alpha;
    std::vector<PixelRect> _clips;
    std::vector<Run> _runs;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
