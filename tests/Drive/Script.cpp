/*
 * Runs a script line by line and ties each logged error to the line that was running when it
 * appeared. The constructor reads up to the first command and leaves it in `_line`, where Run
 * picks it up, so a script can be run only once.
 */
#include "Drive/Script.h"

#include <istream>
#include <ostream>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "Drive/Command.h"
#include "Drive/Sight.h"

namespace drive {
namespace {

constexpr std::string_view OptionsMark = "# options:";

bool IsCommand(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r");
    return first != std::string::npos && line[first] != '#';
}

void Execute(Driver& driver, const std::string& line) {
    Arguments words(line);
    if (!words.AtEnd()) {
        Command::Find(words.Text())(driver, words);
        words.ExpectEnd();
    }
}

}  // namespace

Script::Script(std::istream& input, std::string name) : _input(input), _name(std::move(name)) {
    while (NextLine() && !IsCommand(_line)) {
        if (_line.starts_with(OptionsMark)) {
            for (Arguments words(_line.substr(OptionsMark.size())); !words.AtEnd();) {
                _options.push_back(words.Text());
            }
        }
    }
}

bool Script::Run(Driver& driver, std::ostream& errors) {
    // This is a reference to the driver's growing list. If a command raises it from 2 entries to
    // 3, the resize below adds one place, naming that command's line.
    const std::vector<std::string>& logged = driver.log.UnclaimedErrors();
    std::vector<std::string> places(logged.size(), _name + ": while starting");  // of each logged error
    bool passed = true;
    try {
        do {
            Execute(driver, _line);
            places.resize(logged.size(), Place());
        } while (NextLine());
    } catch (const std::exception& error) {
        places.resize(logged.size(), Place());
        errors << Place() << "\n    " << error.what() << '\n';
        passed = false;
    }
    // The screen has to be described before the game quits.
    const std::string screen = driver.IsRunning() ? DescribeScreen() : "";
    driver.Quit();
    places.resize(logged.size(), _name + ": while quitting");

    std::set<std::string> reported;
    for (std::size_t i = 0; i < logged.size(); ++i) {
        // Repeated messages are reported once, at the place where they first appeared.
        if (!driver.IsAllowed(logged[i]) && reported.insert(logged[i]).second) {
            errors << places[i] << "\n    Logged: " << logged[i] << '\n';
            passed = false;
        }
    }
    if (!passed) {
        errors << screen << '\n';
    }
    return passed;
}

std::string Script::Place() const {
    return fmt::format("{}:{}: {}", _name, _lineNumber, _line);
}

bool Script::NextLine() {
    if (!std::getline(_input, _line)) {
        // At the end of the input getline can leave the old line standing, and a script without
        // commands would then run its last comment.
        _line.clear();
        return false;
    }
    ++_lineNumber;
    return true;
}

}  // namespace drive
