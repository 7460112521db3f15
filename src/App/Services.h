#pragma once

#include <filesystem>

namespace app {

/// Provides the running engine with its saves, devices and outside services. A device that the host has
/// provided already is left in place. Throws when the data folder is unusable or another copy has it.
void ProvideServices(const std::filesystem::path& dataFolder);

}  // namespace app
