/*
 * Turns the command line and the script's header into driver options, then plays the script once
 * or hands it to the kill test. The first parse finds the script's name, the header is applied
 * next, and the second parse of the command line goes on top. A script that fails or an exception
 * that reaches main gives exit code 1.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "Drive/Driver.h"
#include "Drive/Kills.h"
#include "Drive/Script.h"

namespace {

void AddSharedOptions(CLI::App& command, app::Options& options, std::string& save) {
    app::AddOptions(command, options);
    command.add_option("--save", save, "Start on the prepared save tests/saves/NAME.json")->type_name("NAME");
}

// The header is parsed into the same variables by a separate parser that knows only the shared
// options, so `--kills` or `--shots` in a header makes it throw.
void ApplyHeader(const drive::Script& script, app::Options& options, std::string& save) {
    CLI::App header;
    AddSharedOptions(header, options, save);
    header.parse(std::vector(script.Options().rbegin(), script.Options().rend()));  // CLI11 reads backwards
}

bool Play(drive::Driver& driver, const std::string& save, drive::Script& script) {
    if (!save.empty()) {
        driver.PlantSaveFile(save);
    }
    driver.Launch();
    return script.Run(driver, std::cerr);
}

/// The script is played many times, so its shots, which are slow, are left out.
void PlayWithKills(const std::string& file, const app::Options& options, const std::string& save, int kills) {
    std::string text;
    std::ifstream input(file);
    for (std::string line; std::getline(input, line);) {
        text += line.starts_with("shot ") ? "\n" : line + '\n';
    }
    const auto session = [&](drive::Driver& driver) {
        // The driver's own data folder is put back after the shared options overwrite it.
        const auto ownFolder = driver.options.dataFolder;
        driver.options = options;
        driver.options.dataFolder = ownFolder;
        std::istringstream lines(text);
        drive::Script script(lines, file);
        if (!Play(driver, save, script)) {
            throw drive::Failure("The script fails even without a kill.");
        }
    };
    drive::PlayWithKills(session, kills);
}

}  // namespace

int main(int argc, char** argv) try {
    drive::Driver driver;
    std::string name;
    std::string save;
    int kills = 0;
    CLI::App command("Plays Wardkeep from a script, without a window. See docs/play-scripts.md.",
                     "wardkeep-drive");
    AddSharedOptions(command, driver.options, save);
    command.add_option("--shots", driver.shotFolder, "Where shots with relative names go")->type_name("DIR");
    command.add_option("--kills", kills, "Play the file N times, killing the game and checking its save")
        ->type_name("N");
    command.add_option("script", name, "The play script, or - for the standard input")->required();
    CLI11_PARSE(command, argc, argv);

    std::ifstream file;
    if (name != "-") {
        file.open(name);
        // On some platforms a directory opens without an error and fails only when read.
        if (!file || std::filesystem::is_directory(name)) {
            throw drive::Failure("Cannot read " + name);
        }
    }
    drive::Script script(name == "-" ? std::cin : file, name);
    ApplyHeader(script, driver.options, save);
    command.parse(argc, argv);  // again, so that the command line wins over the header

    if (kills > 0) {
        PlayWithKills(name, driver.options, save, kills);
        return 0;
    }
    return Play(driver, save, script) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "wardkeep-drive: " << error.what() << '\n';
    return 1;
}
