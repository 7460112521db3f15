#pragma once

#include <filesystem>

namespace platform {

/// Where the system wants this user's saves, such as `~/.local/share/Wardkeep`. Throws if it cannot be made.
std::filesystem::path UserDataFolder();

}  // namespace platform
