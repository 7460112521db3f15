#pragma once

#include "Engine/Render/Graphics.h"

namespace engine {

/// A device that paints nothing and counts what it is asked for. For tests and benchmarks.
class CountingGraphics : public IGraphics {
public:
    int MaxTextureSize() const override { return 4096; }
    std::unique_ptr<ITexture> CreateTexture(int width, int height) override;

    /// Plain white, of the document's size.
    Bitmap RasterizeSvg(std::string_view svg) override;

    void BeginFrame(int width, int height, Pixel background) override;
    void Draw(const Batch& batch) override;
    Bitmap ReadFrame() override { return {}; }
    std::string EncodePng(const Bitmap&) override { return {}; }

    /// In the last frame.
    int DrawCalls() const { return _drawCalls; }
    int Triangles() const { return _triangles; }

    int Rasterizations() const { return _rasterizations; }
    int LiveTextures() const { return static_cast<int>(_textureToken.use_count()) - 1; }

private:
    int _drawCalls = 0;
    int _triangles = 0;
    int _rasterizations = 0;
    std::shared_ptr<void> _textureToken = std::make_shared<int>();  // every texture holds a share
};

}  // namespace engine
