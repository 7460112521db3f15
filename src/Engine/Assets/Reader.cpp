/*
 * Takes typed values out of parsed JSON and turns every mismatch into an error or a fault that
 * names its place. `Item`, `Member` and `Entry` make child readers linked to their parent, and
 * `Path` walks those links back to the top to spell the location. A failed check goes through
 * `FailExpecting` and `Fail`, which throw a `LoadError`. With a fault list, numbers out of range
 * are noted by `AddFault` and replaced by a bound instead. `LoadErrors` gathers messages and
 * throws them as one.
 */
#include "Engine/Assets/Reader.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Errors.h"

namespace engine {

// A child shares its parent's fault list, so faults at any depth land in one place. It keeps the
// parent's address: `reader.Member("a").Item(0)` works within one expression, but storing the
// result leaves it pointing at the destroyed middle reader.
Reader::Reader(const Json& value, const Reader& parent, std::string_view name, int index)
    : _value(value),
      _file(parent._file),
      _mode(parent._mode),
      _links(parent._links),
      _faults(parent._faults),
      _parent(&parent),
      _name(name),
      _index(index) {}

bool Reader::Bool() const {
    if (!_value.IsBool()) {
        FailExpecting("true or false");
    }
    return _value.AsBool();
}

int64_t Reader::Integer(int64_t min, int64_t max, bool bounded) const {
    // 2^53: up to here a double holds each whole number exactly. The limit also keeps NaN,
    // infinity and huge values away from the cast to `int64_t`, which would be undefined for them.
    constexpr double LargestExact = 9007199254740992;
    const double number = Number();
    const bool isWhole =
        _value.IsInteger() || (std::abs(number) <= LargestExact && std::trunc(number) == number);
    if (isWhole) {
        const int64_t whole = _value.IsInteger() ? _value.AsInteger() : static_cast<int64_t>(number);
        if (whole >= min && whole <= max) {
            return whole;
        }
    }
    // Beyond the range, a number is whole; within it, a fraction is no value of the type. The bounds of 64
    // bits are no doubles, so 2^63 stands for them.
    constexpr double Wide = 9223372036854775808.0;
    const bool isBeyond = _value.IsInteger() || number < static_cast<double>(min) ||
                          number > static_cast<double>(max) || number >= Wide || number <= -Wide;
    // For the range 0 to 255, a tolerant reader turns 300 into 255 and -7 into 0, but 2.5 lies
    // within the range and fails.
    if (_faults && bounded && isBeyond) {
        AddFault(ReadFault::Kind::Bounded);
        return number < 0 ? min : max;
    }
    FailExpecting(fmt::format("a whole number from {} to {}", min, max));
}

float Reader::Float() const {
    constexpr double Largest = std::numeric_limits<float>::max();
    const double number = Number();
    // NaN compares false here and falls through to the finite check below, which rejects it;
    // infinity is caught here and becomes the largest float with its sign.
    if (_faults && std::abs(number) > Largest) {
        AddFault(ReadFault::Kind::Bounded);
        return static_cast<float>(std::copysign(Largest, number));
    }
    const auto single = static_cast<float>(number);
    // In a strict reading, 1e39 is too large for a float, becomes infinite and is refused here.
    if (!std::isfinite(single)) {
        FailExpecting("a number of single precision");
    }
    return single;
}

double Reader::Double() const {
    const double number = Number();
    if (_faults && std::isnan(number)) {
        FailExpecting("a number");
    }
    if (_faults && std::isinf(number)) {
        AddFault(ReadFault::Kind::Bounded);
        return std::copysign(std::numeric_limits<double>::max(), number);
    }
    return number;
}

double Reader::Number() const {
    if (!_value.IsNumber()) {
        FailExpecting("a number");
    }
    return _value.AsNumber();
}

const std::string& Reader::Text() const {
    if (!_value.IsString()) {
        FailExpecting("a text");
    }
    return _value.AsString();
}

const Json::Array& Reader::Items() const {
    if (!_value.IsArray()) {
        FailExpecting("a list");
    }
    return _value.AsArray();
}

const Json::Members& Reader::Members() const {
    if (!_value.IsObject()) {
        FailExpecting("an object");
    }
    return _value.AsObject();
}

Reader Reader::Item(size_t index) const {
    // `Items` has already failed if the value is no list. Index 3 in a list of three reports "a
    // list of at least 4".
    if (index >= Items().size()) {
        FailExpecting(fmt::format("a list of at least {}", index + 1));
    }
    return {Items()[index], *this, {}, static_cast<int>(index)};
}

Reader Reader::Member(std::string_view name) const {
    // A linear search, in which the first of several members with the same name wins. The child
    // takes its name from the JSON, not from the argument, so the caller's text may go away.
    for (const Json::Member& member : Members()) {
        if (member.name == name) {
            return Member(member);
        }
    }
    Fail(fmt::format("'{}' is missing", name));
}

Reader Reader::Member(const Json::Member& member) const {
    return {member.value, *this, member.name, -1};
}

Reader Reader::Entry(const Json::Member& member, std::string_view key) const {
    Reader entry(member.value, *this, key, -1);
    entry._isEntry = true;
    return entry;
}

void Reader::AddFault(ReadFault::Kind kind) const {
    if (!_faults) {
        return;
    }
    // The text of JSON has no word for them, and would show them as null.
    std::string stored = _value.Dump();
    if (_value.IsNumber() && std::isnan(_value.AsNumber())) {
        stored = "NaN";
    } else if (_value.IsNumber() && std::isinf(_value.AsNumber())) {
        stored = _value.AsNumber() < 0 ? "-Infinity" : "Infinity";
    }
    _faults->push_back({kind, FaultPath(), std::move(stored)});
}

void Reader::AddMissing(std::string_view name) const {
    if (_faults) {
        // The temporary reader exists only to spell the path of the absent member, but a reader
        // must refer to some value, so an empty one is kept for it.
        static const Json none;
        _faults->push_back({ReadFault::Kind::Unstated, Reader(none, *this, name, -1).FaultPath(), ""});
    }
}

const std::string& Reader::FilePath() const {
    if (!Single<AssetLibrary>().FileExists(Text())) {
        Fail(fmt::format("there is no file '{}'", Text()));
    }
    return Text();
}

std::string Reader::Path() const {
    return Path(false);
}

std::string Reader::FaultPath() const {
    return Path(true);
}

// Builds the path from the top down by recursion: member "children", item 2, member "size" gives
// "children[2].size". An entry "k" of "slots" reads "slots.k" in errors and "slots[k]" in faults.
std::string Reader::Path(bool entriesInBrackets) const {
    const std::string above = _parent ? _parent->Path(entriesInBrackets) : "";
    if (_index >= 0) {
        return fmt::format("{}[{}]", above, _index);
    }
    if (_isEntry && entriesInBrackets) {
        return fmt::format("{}[{}]", above, _name);
    }
    return fmt::format("{}{}{}", above, above.empty() ? "" : ".", _name);
}

std::string Reader::Describe(std::string_view message) const {
    const std::string path = Path();
    return fmt::format("{}: {}: {}", _file, path.empty() ? "(top)" : path, message);
}

void Reader::Fail(std::string_view message) const {
    throw LoadError(Describe(message));
}

void Reader::FailExpecting(std::string_view kind) const {
    constexpr size_t LongestQuote = 40;
    // The value may be a whole object, so only the start of its text goes into the message.
    Fail(fmt::format("expected {}, found {}", kind, _value.Dump().substr(0, LongestQuote)));
}

void LoadErrors::Add(std::string_view message) {
    // The line break goes before each message but the first, so the text never ends in an empty
    // line.
    _lines += _lines.empty() ? "" : "\n";
    _lines += message;
}

void LoadErrors::ThrowIfAny() const {
    if (!_lines.empty()) {
        throw LoadError(_lines);
    }
}

}  // namespace engine
