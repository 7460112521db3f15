#pragma once

#include "Engine/Render/SoftwareCanvas.h"
#include "Platform/Sdl/SdlGraphics.h"

namespace platform {

/// Draws into memory, with no window or display. SDL's own software renderer is not used for this: it
/// neither filters triangles nor places them between pixels, so its pictures are not what a player sees.
class OffscreenGraphics final : public SdlGraphics {
public:
    int MaxTextureSize() const override { return 4096; }

    std::unique_ptr<engine::ITexture> CreateTexture(int width, int height) override {
        return engine::SoftwareCanvas::CreateTexture(width, height);
    }

    void BeginFrame(int width, int height, engine::Pixel background) override {
        _canvas.Clear(width, height, background);
    }

    void Draw(const engine::Batch& batch) override { _canvas.Draw(batch); }
    engine::Bitmap ReadFrame() override { return _canvas.Frame(); }

private:
    engine::SoftwareCanvas _canvas;
};

}  // namespace platform
