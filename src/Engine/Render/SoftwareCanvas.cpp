/*
 * Rasterizes triangles on the processor. `Draw` takes the indices in threes, and `PaintTriangle`
 * snaps the corners to a grid and tests pixel centres against the three edges. A covered pixel
 * blends the corners' uv and colours by area, samples the texture there, and mixes the tinted
 * result into the frame. `Clear` must come before `Draw`, since it creates the frame that is
 * painted into.
 */
#include "Engine/Render/SoftwareCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

using Channels = glm::vec4;  // 0..255

/// Corners snap to a fine grid, on which coverage is exact: a pixel on a shared edge is painted once.
using GridPoint = glm::vec<2, std::int64_t>;
constexpr int GridSteps = 256;
// Keeps corners within 256 million grid steps of the origin, so that products of two differences
// stay below 3e17 and fit in 64 bits.
constexpr float FarthestCorner = 1e6f;

Channels ToChannels(Pixel pixel) {
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}

class SoftwareTexture final : public ITexture {
public:
    SoftwareTexture(int width, int height) : _bitmap(width, height) {}

    void Write(int x, int y, const Bitmap& bitmap) override {
        // Rows are copied without clipping, so the bitmap has to fit inside the texture at (x, y).
        for (int row = 0; row < bitmap.height; ++row) {
            std::copy_n(&bitmap.At(0, row), bitmap.width, &_bitmap.At(x, y + row));
        }
    }

    Channels Sample(Vec2 uv) const {
        // Texel centres lie at halves: at width 4, a uv of 0.5 gives 2 - 0.5 = 1.5, midway between
        // texels 1 and 2. Clamping repeats the border texels beyond the edge.
        const float x = std::clamp(uv.x * _bitmap.width - 0.5f, 0.f, _bitmap.width - 1.f);
        const float y = std::clamp(uv.y * _bitmap.height - 0.5f, 0.f, _bitmap.height - 1.f);
        const int left = static_cast<int>(x);
        const int top = static_cast<int>(y);
        const int right = std::min(left + 1, _bitmap.width - 1);
        const auto across = [&](int row) {
            return glm::mix(ToChannels(_bitmap.At(left, row)), ToChannels(_bitmap.At(right, row)), x - left);
        };
        return glm::mix(across(top), across(std::min(top + 1, _bitmap.height - 1)), y - top);
    }

private:
    Bitmap _bitmap;
};

struct Edge {
    /// Positive on the inner side; twice the area of the triangle it makes with `point`.
    std::int64_t Side(GridPoint point) const {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    }

    bool Covers(std::int64_t side) const {
        // A centre exactly on an edge counts only if the edge runs up, or level to the right. The
        // neighbouring triangle runs along the same edge the other way, so just one of them takes
        // the pixel.
        return side > 0 || (side == 0 && (to.y < from.y || (to.y == from.y && to.x > from.x)));
    }

    GridPoint from;
    GridPoint to;
};

void BlendInto(Pixel& target, Channels source, Blend blend) {
    const float alpha = source.a / 255;
    // With alpha 0.5, a channel of 200 over 100 gives 150 when blended and 200 when additive,
    // which keeps all that lies below.
    const float kept = blend == Blend::Additive ? 1 : 1 - alpha;
    const auto mix = [&](float above, std::uint8_t below) {
        return static_cast<std::uint8_t>(std::min(above * alpha + below * kept + 0.5f, 255.f));
    };
    target = {mix(source.r, target.r), mix(source.g, target.g), mix(source.b, target.b), 255};
}

void PaintTriangle(Bitmap& frame, const Batch& batch, std::array<Vertex, 3> corners) {
    std::array<GridPoint, 3> points;
    for (std::size_t index = 0; index < 3; ++index) {
        // Written as a negation so that NaN is turned away too.
        if (!(glm::length(corners[index].position) < FarthestCorner)) {
            return;
        }
        points[index] = glm::round(corners[index].position * float{GridSteps});
    }
    // Accepts either winding by turning the triangle round when its area is negative. The corners
    // swap along with the points, or the weights would go to the wrong ones.
    if (Edge{points[0], points[1]}.Side(points[2]) < 0) {
        std::swap(points[1], points[2]);
        std::swap(corners[1], corners[2]);
    }
    // Each edge lies opposite the corner of the same index, so its side value divided by the area
    // is that corner's weight.
    const std::array edges{Edge{points[1], points[2]}, Edge{points[2], points[0]},
                           Edge{points[0], points[1]}};
    // Zero area covers no pixel: the sides sum to the area, so all would have to be zero, and the
    // three edges cannot all pass the tie rule. The division below is then not reached.
    const auto area = static_cast<float>(edges[0].Side(points[0]));

    const auto& [a, b, c] = corners;
    const glm::ivec2 clipMin{batch.clip.x, batch.clip.y};
    const glm::ivec2 clipMax = clipMin + glm::ivec2{batch.clip.width, batch.clip.height};
    // The far end is exclusive: x from 2.3 to 5.2 visits columns 2 to 5. Only the clip limits the
    // loops to the frame, so it must lie within it.
    const auto min = glm::max(glm::ivec2(glm::min(glm::min(a.position, b.position), c.position)), clipMin);
    const auto max =
        glm::min(glm::ivec2(glm::max(glm::max(a.position, b.position), c.position)) + 1, clipMax);
    // Throws `std::bad_cast` for a texture of another kind.
    const auto& texture = dynamic_cast<const SoftwareTexture&>(*batch.texture);
    // Scaled to 0..1, so that tinting a sample keeps it within 0..255.
    const std::array tints{ToChannels(a.color) / 255.f, ToChannels(b.color) / 255.f,
                           ToChannels(c.color) / 255.f};

    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            // Pixel 3 has its centre at 3 * 256 + 128 = 896 grid steps.
            const GridPoint centre{x * GridSteps + GridSteps / 2, y * GridSteps + GridSteps / 2};
            const std::array sides{edges[0].Side(centre), edges[1].Side(centre), edges[2].Side(centre)};
            if (edges[0].Covers(sides[0]) && edges[1].Covers(sides[1]) && edges[2].Covers(sides[2])) {
                const Vec3 weight = Vec3{sides[0], sides[1], sides[2]} / area;
                const Vec2 uv = a.uv * weight.x + b.uv * weight.y + c.uv * weight.z;
                const Channels tint = tints[0] * weight.x + tints[1] * weight.y + tints[2] * weight.z;
                BlendInto(frame.At(x, y), texture.Sample(uv) * tint, batch.blend);
            }
        }
    }
}

}  // namespace

std::unique_ptr<ITexture> SoftwareCanvas::CreateTexture(int width, int height) {
    return std::make_unique<SoftwareTexture>(width, height);
}

void SoftwareCanvas::Clear(int width, int height, Pixel background) {
    // The background's alpha is ignored; the frame stays opaque, as blending also writes 255.
    _frame = Bitmap(width, height, {background.r, background.g, background.b, 255});
}

void SoftwareCanvas::Draw(const Batch& batch) {
    // One or two indices left over at the end are ignored.
    for (std::size_t first = 0; first + 2 < batch.indices.size(); first += 3) {
        const auto corner = [&](std::size_t offset) { return batch.vertices[batch.indices[first + offset]]; };
        PaintTriangle(_frame, batch, {corner(0), corner(1), corner(2)});
    }
}

}  // namespace engine
