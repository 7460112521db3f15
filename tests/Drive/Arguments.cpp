/*
 * Splits a line of a play script into words and hands them out as text, numbers or counts. The
 * constructor does all the splitting, so an unclosed quotation throws before any word is used;
 * wrong types and surplus words throw only when they are asked for. Reading a word moves on to the
 * next, so callers must read in the order of the script.
 */
#include "Drive/Arguments.h"

#include <charconv>
#include <cmath>

#include "Engine/Core/Errors.h"

namespace drive {
namespace {

constexpr std::string_view Blanks = " \t\r";

template <class T>
std::optional<T> Parse(const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used: "2.5" as an int stops at the point and is refused, as is
    // "5s". The finiteness check refuses "inf" and "nan", which from_chars accepts for a double.
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

Arguments::Arguments(std::string_view line) {
    for (;;) {
        // With only blanks left the search returns npos, and the minimum turns that into the full
        // length, which empties the line.
        line.remove_prefix(std::min(line.find_first_not_of(Blanks), line.size()));
        // Only a # at the start of a word begins a comment; a#b stays one word.
        if (line.empty() || line.front() == '#') {
            return;
        }
        _words.push_back(TakeWord(line));
    }
}

Arguments::Word Arguments::TakeWord(std::string_view& rest) {
    if (rest.front() != '"') {
        const std::string_view word = rest.substr(0, rest.find_first_of(Blanks));
        rest.remove_prefix(word.size());
        return {std::string(word)};
    }
    Word word{.quoted = true};
    for (std::size_t at = 1; at < rest.size(); ++at) {
        if (rest[at] == '"') {
            rest.remove_prefix(at + 1);
            return word;
        }
        const std::string_view ahead = rest.substr(at);
        // Skips the backslash so that the character after it is added as it is and cannot close
        // the quotation. Before other characters a backslash stays in the text.
        if (ahead.starts_with("\\\"") || ahead.starts_with("\\\\")) {
            ++at;
        }
        word.text += rest[at];
    }
    throw engine::FormatError("A quotation is not closed.");
}

bool Arguments::NextIsNumber() const {
    // A quoted "5" counts as text here, though Number would accept it.
    return !AtEnd() && !NextIsQuoted() && Parse<double>(_words[_next].text);
}

std::string Arguments::Text() {
    if (AtEnd()) {
        throw engine::FormatError("An argument is missing.");
    }
    return _words[_next++].text;
}

double Arguments::Number() {
    const std::string text = Text();
    if (const auto number = Parse<double>(text)) {
        return *number;
    }
    throw engine::FormatError(text + " is not a number.");
}

int Arguments::Count() {
    const std::string text = Text();
    if (const auto count = Parse<int>(text); count && *count >= 0) {
        return *count;
    }
    throw engine::FormatError(text + " is not a count.");
}

void Arguments::ExpectEnd() const {
    if (!AtEnd()) {
        throw engine::FormatError("One argument too many: " + _words[_next].text);
    }
}

}  // namespace drive
