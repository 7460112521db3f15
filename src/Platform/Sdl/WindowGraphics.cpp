/*
 * Draws textured triangles into a window through SDL's renderer. A frame goes from `BeginFrame`
 * through a `Draw` for each batch to `Present`; `ReadFrame` belongs before `Present`, after which
 * SDL no longer vouches for the contents. Textures share the renderer, and its deleter holds the
 * window, so graphics and textures may be released in either order.
 */
#include "Platform/Sdl/WindowGraphics.h"

#include <algorithm>

#include "Platform/Sdl/SdlHandles.h"

namespace platform {

namespace {

constexpr int BytesPerPixel = sizeof(engine::Pixel);
// `Draw` lets SDL read vertex colours as `SDL_Color`, which needs both types to have the same
// size.
static_assert(sizeof(engine::Pixel) == sizeof(SDL_Color));

class WindowTexture final : public engine::ITexture {
public:
    WindowTexture(std::shared_ptr<SDL_Renderer> renderer, int width, int height)
        : _renderer(std::move(renderer)),
          _texture(Own(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         width, height),
                       "create a texture")) {
        SDL_SetTextureScaleMode(Handle(), SDL_ScaleModeLinear);
    }

    void Write(int x, int y, const engine::Bitmap& bitmap) override {
        const SDL_Rect area{x, y, bitmap.width, bitmap.height};
        // The pitch is the length of a row in bytes: a bitmap 10 pixels wide has rows of 40.
        if (SDL_UpdateTexture(Handle(), &area, bitmap.pixels.data(), bitmap.width * BytesPerPixel) != 0) {
            throw SdlError("write to a texture");
        }
    }

    SDL_Texture* Handle() const { return _texture.get(); }

private:
    // Declared before `_texture`, so it is there when the texture is made and outlives it on
    // destruction.
    std::shared_ptr<SDL_Renderer> _renderer;
    SdlHandle<SDL_Texture> _texture;
};

}  // namespace

WindowGraphics::WindowGraphics(std::shared_ptr<SDL_Window> window) {
    auto renderer =
        Own(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "draw in the window");
    _renderer.reset(renderer.release(), [window](SDL_Renderer* done) { SDL_DestroyRenderer(done); });
    SDL_RendererInfo info{};
    // A width of zero means that the driver names no limit, and the default stays. Otherwise the
    // smaller side counts: 16384 by 8192 gives 8192.
    if (SDL_GetRendererInfo(_renderer.get(), &info) == 0 && info.max_texture_width > 0) {
        _maxTextureSize = std::min(info.max_texture_width, info.max_texture_height);
    }
}

std::unique_ptr<engine::ITexture> WindowGraphics::CreateTexture(int width, int height) {
    return std::make_unique<WindowTexture>(_renderer, width, height);
}

// The size is not used, as the window sets its own. Clearing ignores the clip rectangle, so the
// one left by the last batch does not matter.
void WindowGraphics::BeginFrame(int, int, engine::Pixel background) {
    SDL_SetRenderDrawColor(_renderer.get(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer.get());
}

void WindowGraphics::Draw(const engine::Batch& batch) {
    // A texture that another kind of graphics made throws `std::bad_cast` here.
    SDL_Texture* texture = dynamic_cast<const WindowTexture&>(*batch.texture).Handle();
    const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
    SDL_RenderSetClipRect(_renderer.get(), &clip);
    SDL_SetTextureBlendMode(texture,
                            batch.blend == engine::Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);

    constexpr int Stride = sizeof(engine::Vertex);
    // The batch needs at least one vertex, since `front()` of an empty vector is undefined. SDL
    // steps through the interleaved vertices from the addresses of the first one's fields,
    // `Stride` bytes at a time.
    const engine::Vertex& first = batch.vertices.front();
    if (SDL_RenderGeometryRaw(_renderer.get(), texture, &first.position.x, Stride,
                              reinterpret_cast<const SDL_Color*>(&first.color), Stride, &first.uv.x, Stride,
                              static_cast<int>(batch.vertices.size()), batch.indices.data(),
                              static_cast<int>(batch.indices.size()), sizeof(int)) != 0) {
        throw SdlError("draw");
    }
}

engine::Bitmap WindowGraphics::ReadFrame() {
    const glm::ivec2 size = PixelSize();
    engine::Bitmap frame(size.x, size.y);
    const SDL_Rect area{0, 0, size.x, size.y};
    if (SDL_RenderReadPixels(_renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(),
                             frame.width * BytesPerPixel) != 0) {
        throw SdlError("read the frame");
    }
    return frame;
}

glm::ivec2 WindowGraphics::PixelSize() const {
    glm::ivec2 size{0, 0};
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    // A failed query or an empty window still gives 1 by 1, so callers can divide by the size.
    return glm::max(size, 1);
}

void WindowGraphics::Present() {
    SDL_RenderPresent(_renderer.get());
}

}  // namespace platform
