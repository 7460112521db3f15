#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace drive {

class Driver;

/// A play script, read a line at a time so that it can be typed or piped in as it runs.
class Script {
public:
    /// Reads the comments at the top. `name` is for messages.
    Script(std::istream& input, std::string name);

    /// The words of a `# options: --scene Meta --seed 3` line among those comments.
    const std::vector<std::string>& Options() const { return _options; }

    /// Runs the commands, quits the game and tells whether all went well. A failure goes to `errors` with its
    /// line and what was on screen. A logged error does not stop the script, but fails it at its end.
    bool Run(Driver& driver, std::ostream& errors);

private:
    bool NextLine();
    std::string Place() const;

    std::istream& _input;
    std::string _name;
    std::vector<std::string> _options;
    std::string _line;
    int _lineNumber = 0;
};

}  // namespace drive
