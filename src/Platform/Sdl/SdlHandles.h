#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

namespace platform {

/// A failed SDL call: what was being done, and SDL's reason.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(std::string_view action)
        : std::runtime_error(fmt::format("Cannot {}: {}", action, SDL_GetError())) {}
};

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

/// Owns something that SDL made.
template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

/// Takes over the result of an SDL call, or throws if that failed.
template <class T>
SdlHandle<T> Own(T* made, std::string_view action) {
    if (!made) {
        throw SdlError(action);
    }
    return SdlHandle<T>(made);
}

}  // namespace platform
