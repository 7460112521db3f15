#include "Engine/Assets/Reader.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Errors.h"

namespace engine {

Reader::Reader(const Json& value, const Reader& parent, std::string_view name, int index)
    : _value(value),
      _file(parent._file),
      _mode(parent._mode),
      _links(parent._links),
      _parent(&parent),
      _name(name),
      _index(index) {}

bool Reader::Bool() const {
    if (!_value.IsBool()) {
        FailExpecting("true or false");
    }
    return _value.AsBool();
}

int64_t Reader::Integer(int64_t min, int64_t max) const {
    constexpr double LargestExact = 9007199254740992;
    const double number = Double();
    const bool isWhole =
        _value.IsInteger() || (std::abs(number) <= LargestExact && std::trunc(number) == number);
    if (isWhole) {
        const int64_t whole = _value.IsInteger() ? _value.AsInteger() : static_cast<int64_t>(number);
        if (whole >= min && whole <= max) {
            return whole;
        }
    }
    FailExpecting(fmt::format("a whole number from {} to {}", min, max));
}

float Reader::Float() const {
    const auto number = static_cast<float>(Double());
    if (!std::isfinite(number)) {
        FailExpecting("a number of single precision");
    }
    return number;
}

double Reader::Double() const {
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
    if (index >= Items().size()) {
        FailExpecting(fmt::format("a list of at least {}", index + 1));
    }
    return {Items()[index], *this, {}, static_cast<int>(index)};
}

Reader Reader::Member(std::string_view name) const {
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

const std::string& Reader::FilePath() const {
    if (!Single<AssetLibrary>().FileExists(Text())) {
        Fail(fmt::format("there is no file '{}'", Text()));
    }
    return Text();
}

std::string Reader::Path() const {
    const std::string above = _parent ? _parent->Path() : "";
    if (_index >= 0) {
        return fmt::format("{}[{}]", above, _index);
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
    Fail(fmt::format("expected {}, found {}", kind, _value.Dump().substr(0, LongestQuote)));
}

void LoadErrors::Add(std::string_view message) {
    _lines += _lines.empty() ? "" : "\n";
    _lines += message;
}

void LoadErrors::ThrowIfAny() const {
    if (!_lines.empty()) {
        throw LoadError(_lines);
    }
}

}  // namespace engine
