/*
 * Parses the command line, then either checks the assets or plays the game in a window, and turns
 * exceptions into a message and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "App/Application.h"
#include "App/WindowedGame.h"

int main(int argc, char** argv) {
    CLI::App command("Wardkeep: hold the castle with spells that cast themselves.", "wardkeep");
    app::Options options;
    app::AddOptions(command, options);
    bool checkAssets = false;
    command.add_flag("--check-assets", checkAssets, "Load every asset, report each error and exit");
    // The macro returns from main itself for --help, --version or a bad option.
    CLI11_PARSE(command, argc, argv);

    try {
        if (checkAssets) {
            return app::CheckAssets(options);
        }
        app::WindowedGame(options).Run();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "wardkeep: {}\n", error.what());
        return 1;
    }
}
