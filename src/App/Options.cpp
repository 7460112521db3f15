/*
 * Declares the command-line options and binds them to the fields of Options, which CLI11 fills
 * while parsing. An option left out keeps its field's default.
 */
#include "App/Options.h"

#include <regex>

#include <CLI/CLI.hpp>

#include "Game/Version.h"

namespace app {
namespace {

void ReadSize(const std::string& text, Options& options) {
    std::smatch sides;
    // The whole text must match, with sides from 1 to 9999 and no leading zero: 540x960 passes,
    // 0x960 and 540x do not. Four digits at most also keep stoi from overflowing.
    if (!std::regex_match(text, sides, std::regex("([1-9][0-9]{0,3})x([1-9][0-9]{0,3})"))) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, like 540x960");
    }
    options.width = std::stoi(sides[1]);
    options.height = std::stoi(sides[2]);
}

}  // namespace

void AddOptions(CLI::App& command, Options& options) {
    command.set_version_flag("--version", "Wardkeep " + std::string(game::Version()));
    command.add_option("--data-dir", options.dataFolder, "The folder of saves and reports")->type_name("DIR");
    command.add_option("--assets", options.assetsFolder, "The assets folder")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    command.add_option("--seed", options.seed, "Seeds the random numbers")->type_name("N");
    // One text fills two fields, hence a callback. It holds a reference, so the options must
    // outlive the parsing.
    command
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { ReadSize(text, options); },
            "The size of the screen in pixels (540x960)")
        ->type_name("WxH");
    command.add_option("--scene", options.scene, "The scene to open")->type_name("NAME");
}

}  // namespace app
