/*
 * Asks SDL for the user's data folder, which SDL creates if need be. The returned string is SDL's
 * allocation, hence `SDL_free`.
 */
#include "Platform/Sdl/UserDataFolder.h"

#include <memory>

#include <SDL.h>

#include "Engine/Core/Errors.h"

namespace platform {

std::filesystem::path UserDataFolder() {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath(nullptr, "Wardkeep"), SDL_free);
    if (!path) {
        throw engine::IoError(std::string("There is no folder to save in: ") + SDL_GetError());
    }
    return path.get();
}

}  // namespace platform
