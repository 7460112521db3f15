/*
 * Stands in for a device by tallying draw calls, triangles and rasterisations. Textures hold no
 * pixels, just a share of one token whose use count tells how many are alive.
 */
#include "Engine/Render/CountingGraphics.h"

#include "Engine/Render/SvgRoot.h"

namespace engine {

namespace {

class CountedTexture final : public ITexture {
public:
    explicit CountedTexture(std::shared_ptr<void> token) : _token(std::move(token)) {}
    void Write(int, int, const Bitmap&) override {}

private:
    std::shared_ptr<void> _token;
};

}  // namespace

std::unique_ptr<ITexture> CountingGraphics::CreateTexture(int, int) {
    return std::make_unique<CountedTexture>(_textureToken);
}

Bitmap CountingGraphics::RasterizeSvg(std::string_view svg) {
    ++_rasterizations;
    const SvgRoot root(svg);
    // A fractional size is cut to whole pixels, so 10.7 becomes 10.
    const auto pixels = [&](const char* side) { return static_cast<int>(root.Numbers(side, 1).at(0)); };
    return {pixels("width"), pixels("height"), {255, 255, 255, 255}};
}

void CountingGraphics::BeginFrame(int, int, Pixel) {
    // Rasterisations are left out here: they add up over the object's whole life.
    _drawCalls = 0;
    _triangles = 0;
}

void CountingGraphics::Draw(const Batch& batch) {
    ++_drawCalls;
    _triangles += static_cast<int>(batch.indices.size() / 3);
}

}  // namespace engine
