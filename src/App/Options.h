#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace app {

/// What the command line says about one run of the game.
struct Options {
    std::filesystem::path dataFolder;    // empty: the program's default
    std::filesystem::path assetsFolder;  // empty: beside the program
    std::optional<uint64_t> seed;        // none: taken from the clock
    int width = 540;
    int height = 960;
    std::string scene;  // empty: the loader
};

/// Declares the options that the game and its test driver share.
void AddOptions(CLI::App& command, Options& options);

}  // namespace app
