#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Render/Bitmap.h"

namespace engine {

enum class Blend { Alpha, Additive };

/// Whole pixels of a frame or a texture, from its top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// A corner of a triangle. Unlike in the rest of the engine, y runs down in both position and uv.
struct Vertex {
    Vec2 position;
    Pixel color;
    Vec2 uv;
};

/// A picture held by the graphics device, sampled with linear filtering.
class ITexture {
public:
    virtual ~ITexture() = default;

    /// Copies `bitmap` in, with its top left at (x, y).
    virtual void Write(int x, int y, const Bitmap& bitmap) = 0;
};

/// The triangles of one draw call.
struct Batch {
    const ITexture* texture = nullptr;
    Blend blend = Blend::Alpha;
    PixelRect clip;
    std::span<const Vertex> vertices;
    std::span<const int> indices;
};

/// What the engine needs of a platform in order to draw. Everything else draws through a `DrawList`.
class IGraphics {
public:
    virtual ~IGraphics() = default;

    virtual int MaxTextureSize() const = 0;

    /// The contents are undefined until written.
    virtual std::unique_ptr<ITexture> CreateTexture(int width, int height) = 0;

    /// Paints an SVG document at the width and height of its root. Throws if it cannot be read.
    virtual Bitmap RasterizeSvg(std::string_view svg) = 0;

    virtual void BeginFrame(int width, int height, Pixel background) = 0;
    virtual void Draw(const Batch& batch) = 0;

    /// What has been drawn since `BeginFrame`.
    virtual Bitmap ReadFrame() = 0;

    /// The bytes of a PNG file.
    virtual std::string EncodePng(const Bitmap& bitmap) = 0;
};

}  // namespace engine
