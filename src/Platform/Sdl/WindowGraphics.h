#pragma once

#include "Platform/Sdl/SdlGraphics.h"

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

/// Draws into a window through SDL's renderer, one geometry call a batch.
class WindowGraphics final : public SdlGraphics {
public:
    explicit WindowGraphics(std::shared_ptr<SDL_Window> window);

    int MaxTextureSize() const override { return _maxTextureSize; }
    std::unique_ptr<engine::ITexture> CreateTexture(int width, int height) override;
    void BeginFrame(int width, int height, engine::Pixel background) override;
    void Draw(const engine::Batch& batch) override;
    engine::Bitmap ReadFrame() override;

    /// The drawable area, which on a high-density display has more pixels than the window has points.
    glm::ivec2 PixelSize() const;

    /// Shows the frame, waiting for the display's refresh where the driver can.
    void Present();

private:
    std::shared_ptr<SDL_Renderer> _renderer;  // shared with its textures, and keeping its window open
    int _maxTextureSize = 4096;
};

}  // namespace platform
