#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "Drive/Driver.h"
#include "Drive/Script.h"

namespace {

void ApplyHeader(const drive::Script& script, app::Options& options) {
    CLI::App header;
    app::AddOptions(header, options);
    header.parse(std::vector(script.Options().rbegin(), script.Options().rend()));  // CLI11 reads backwards
}

}  // namespace

int main(int argc, char** argv) try {
    drive::Driver driver;
    std::string name;
    CLI::App command("Plays Wardkeep from a script, without a window. See docs/play-scripts.md.", "wardkeep-drive");
    app::AddOptions(command, driver.options);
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
    ApplyHeader(script, driver.options);
    command.parse(argc, argv);  // again, so that the command line wins over the header

    driver.Launch();
    return script.Run(driver, std::cerr) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "wardkeep-drive: " << error.what() << '\n';
    return 1;
}
