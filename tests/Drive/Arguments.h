#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// The words of one line of a play script, taken from left to right. Every misuse throws.
///
/// Words are split at blanks, and `#` begins a comment. In double quotes both are plain characters, and a
/// backslash escapes a quote or itself.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool AtEnd() const { return _next == _words.size(); }
    bool NextIsQuoted() const { return !AtEnd() && _words[_next].quoted; }
    bool NextIsNumber() const;

    /// The next word, quoted or not.
    std::string Text();
    double Number();
    double NumberOr(double fallback) { return AtEnd() ? fallback : Number(); }
    /// A whole number that is not negative.
    int Count();
    void ExpectEnd() const;

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    static Word TakeWord(std::string_view& rest);

    std::vector<Word> _words;
    std::size_t _next = 0;
};

}  // namespace drive
