/*
 * Turns SVG text into an RGBA bitmap and a bitmap into PNG bytes, both through streams over
 * memory. Handles are wrapped by Own, and a failed conversion or save throws SdlError.
 */
#include "Platform/Sdl/SdlGraphics.h"

#include <SDL_image.h>

#include "Platform/Sdl/SdlHandles.h"

namespace platform {

namespace {

constexpr int BytesPerPixel = sizeof(engine::Pixel);

}  // namespace

engine::Bitmap SdlGraphics::RasterizeSvg(std::string_view svg) {
    const auto stream = Own(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), "read the SVG");
    const auto surface = Own(IMG_LoadSVG_RW(stream.get()), "paint the SVG");
    engine::Bitmap bitmap(surface->w, surface->h);
    // The loader chooses its own pixel format and pitch, so the rows are converted to the bitmap's
    // tightly packed RGBA.
    if (SDL_ConvertPixels(bitmap.width, bitmap.height, surface->format->format, surface->pixels,
                          surface->pitch, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                          bitmap.width * BytesPerPixel) != 0) {
        throw SdlError("paint the SVG");
    }
    return bitmap;
}

std::string SdlGraphics::EncodePng(const engine::Bitmap& bitmap) {
    // SDL only reads the pixels, but has no surface over constant memory.
    auto* pixels = const_cast<engine::Pixel*>(bitmap.pixels.data());
    // The surface borrows the bitmap's pixels without copying them.
    const auto surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width, bitmap.height, 8 * BytesPerPixel,
                                               bitmap.width * BytesPerPixel, SDL_PIXELFORMAT_RGBA32),
            "encode the PNG");
    // Even a picture that does not compress at all takes less than this.
    std::string png(2 * BytesPerPixel * bitmap.pixels.size() + 1024, '\0');
    // The stream cannot grow: 10 by 10 pixels of 4 bytes get 2 * 4 * 100 + 1024 = 1824 bytes.
    const auto stream = Own(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), "encode the PNG");
    // The 0 leaves the stream open, because its position is needed below as the length of the PNG.
    if (IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
        throw SdlError("encode the PNG");
    }
    return png.substr(0, SDL_RWtell(stream.get()));
}

}  // namespace platform
