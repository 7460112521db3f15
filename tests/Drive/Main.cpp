#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "Drive/Driver.h"
#include "Drive/Script.h"

namespace {

void AddSharedOptions(CLI::App& command, app::Options& options, std::string& save) {
    app::AddOptions(command, options);
    command.add_option("--save", save, "Start on the prepared save tests/saves/NAME.json")->type_name("NAME");
}

void ApplyHeader(const drive::Script& script, app::Options& options, std::string& save) {
    CLI::App header;
    AddSharedOptions(header, options, save);
    header.parse(std::vector(script.Options().rbegin(), script.Options().rend()));  // CLI11 reads backwards
}

}  // namespace

int main(int argc, char** argv) try {
    drive::Driver driver;
    std::string name;
    std::string save;
    CLI::App command("Plays Wardkeep from a script, without a window. See docs/play-scripts.md.",
                     "wardkeep-drive");
    AddSharedOptions(command, driver.options, save);
    command.add_option("--shots", driver.shotFolder, "Where shots with relative names go")->type_name("DIR");
    command.add_option("script", name, "The play script, or - for the standard input")->required();
    CLI11_PARSE(command, argc, argv);

    std::ifstream file;
    if (name != "-") {
        file.open(name);
        if (!file || std::filesystem::is_directory(name)) {
            throw drive::Failure("Cannot read " + name);
        }
    }
    drive::Script script(name == "-" ? std::cin : file, name);
    ApplyHeader(script, driver.options, save);
    command.parse(argc, argv);  // again, so that the command line wins over the header

    if (!save.empty()) {
        driver.PlantSaveFile(save);
    }
    driver.Launch();
    return script.Run(driver, std::cerr) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "wardkeep-drive: " << error.what() << '\n';
    return 1;
}
