/*
 * Has SDL open an address, and turns a failure into an `IoError` that carries SDL's reason.
 */
#include "Platform/Sdl/SdlUrlOpener.h"

#include <SDL.h>
#include <fmt/format.h>

#include "Engine/Core/Errors.h"

namespace platform {

void SdlUrlOpener::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        throw engine::IoError(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
    }
}

}  // namespace platform
