/*
 * Reads JSON text into a tree of Json values, gives typed access to it and writes it back. Parse
 * feeds the library's parser events to JsonBuilder, which keeps the containers still open on a
 * stack and attaches each to its parent when it closes. Dump walks the finished tree by recursion
 * with JsonWriter. Typed getters throw for the wrong kind of value, while Find returns null.
 * Members stay in a list in the order they were added, so lookups are linear and the first of two
 * equal names wins.
 */
#include "Engine/Core/Json.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Errors.h"

namespace engine {
namespace {

template <class T, class Variant>
auto& Get(Variant& value, std::string_view kind) {
    auto* held = std::get_if<T>(&value);
    if (!held) {
        throw InvalidCastError(fmt::format("The JSON value is not {}.", kind));
    }
    return *held;
}

/// Builds a `Json` from the parser's events. The parser itself does not recurse in this mode.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json result;
    std::string error;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override {
        // The parser reports non-negative integers here. From 2^63 on they do not fit int64_t and
        // become doubles, which may round them.
        const bool fits = value <= uint64_t{std::numeric_limits<int64_t>::max()};
        return fits ? Add(static_cast<int64_t>(value)) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(true); }
    bool start_array(size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // The member starts as null and gets its value from the next Add, which for a container
        // comes when it closes. A repeated name gets a second entry.
        _open.back().members.push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& failure) override {
        error = failure.what();
        error.erase(0, error.find("] ") + 2);  // the library's error code
        return false;
    }

private:
    struct Container {
        bool isObject;
        Json::Members members;
        Json::Array items;
    };

    bool Open(bool isObject) {
        _open.push_back({isObject});
        // Bounds the recursion over the finished tree, as in JsonWriter. Returning false stops the
        // parser, and Parse then reports `error`.
        if (_open.size() > Json::MaxDepth) {
            error = fmt::format("nested more than {} deep", Json::MaxDepth);
        }
        return error.empty();
    }

    bool Close() {
        // The container must leave the stack before Add runs, since Add stores into whatever is on
        // top. In {"a": [1]} the list closes, the object is on top again, and its member a takes
        // the list.
        Container closed = std::move(_open.back());
        _open.pop_back();
        return closed.isObject ? Add(std::move(closed.members)) : Add(std::move(closed.items));
    }

    bool Add(Json value) {
        if (_open.empty()) {
            result = std::move(value);
        } else if (_open.back().isObject) {
            // In an object a key comes before its value, so the last member is the one waiting.
            _open.back().members.back().value = std::move(value);
        } else {
            _open.back().items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> _open;
};

}  // namespace

class JsonWriter {
public:
    explicit JsonWriter(int indent) : _indent(indent) {}

    std::string text;

    void Write(const Json& json) { std::visit(*this, json._value); }

    void operator()(std::monostate) { text += "null"; }
    void operator()(bool value) { text += value ? "true" : "false"; }
    void operator()(int64_t value) { text += std::to_string(value); }

    void operator()(std::floating_point auto value) {
        // JSON has no infinity or NaN, so both are written as null.
        const std::string number = std::isfinite(value) ? fmt::format("{}", value) : "null";
        text += number;
        // A real without a fraction gets ".0", so that 3.0 is read back as a real and not as an
        // integer. The n in the set exempts "null", and the e exempts numbers with an exponent.
        if (number.find_first_of(".en") == std::string::npos) {
            text += ".0";
        }
    }

    void operator()(const std::string& value) {
        // With `replace`, bytes that are not valid UTF-8 become replacement characters; by default
        // dump would throw.
        text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void operator()(const Json::Array& items) {
        WriteList(items, "[]", [this](const Json& item) { Write(item); });
    }

    void operator()(const Json::Members& members) {
        WriteList(members, "{}", [this](const Json::Member& member) {
            (*this)(member.name);
            text += _indent > 0 ? ": " : ":";
            Write(member.value);
        });
    }

private:
    template <class List, class WriteEntry>
    void WriteList(const List& entries, std::string_view brackets, WriteEntry writeEntry) {
        text += brackets[0];
        ++_depth;
        for (const auto& entry : entries) {
            text += &entry == entries.data() ? "" : ",";
            BreakLine();
            writeEntry(entry);
        }
        // Lowered before the last break, so that the closing bracket is indented like the line
        // that opened it. An empty list stays on one line as "[]".
        --_depth;
        if (!entries.empty()) {
            BreakLine();
        }
        text += brackets[1];
    }

    void BreakLine() {
        if (_indent > 0) {
            text += '\n' + std::string(_depth * _indent, ' ');
        }
    }

    int _indent;
    int _depth = 0;
};

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
// Without this overload a plain int would be ambiguous between bool, int64_t, float and double.
Json::Json(int value) : _value(int64_t{value}) {}
Json::Json(int64_t value) : _value(value) {}
Json::Json(float value) : _value(value) {}
Json::Json(double value) : _value(value) {}
// Without this overload a string literal would convert to bool. The pointer must not be null.
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Members members) : _value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text, std::string_view source) {
    JsonBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) {
        throw LoadError(fmt::format("{}: {}", source, builder.error));
    }
    // A member is not moved implicitly on return, so without std::move the whole tree would be
    // copied.
    return std::move(builder.result);
}

std::string Json::Dump(int indent) const {
    JsonWriter writer(indent);
    writer.Write(*this);
    return std::move(writer.text);
}

bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<float>(_value) || std::holds_alternative<double>(_value);
}

bool Json::AsBool() const {
    return Get<bool>(_value, "true or false");
}

int64_t Json::AsInteger() const {
    return Get<int64_t>(_value, "a whole number");
}

double Json::AsNumber() const {
    if (const auto* single = std::get_if<float>(&_value)) {
        return *single;
    }
    // Integers beyond 2^53 may be rounded here.
    return IsInteger() ? static_cast<double>(AsInteger()) : Get<double>(_value, "a number");
}

const std::string& Json::AsString() const {
    return Get<std::string>(_value, "a text");
}

const Json::Array& Json::AsArray() const {
    return Get<Array>(_value, "a list");
}

const Json::Members& Json::AsObject() const {
    return Get<Members>(_value, "an object");
}

// A value that is not an object simply has no members to find. The pointer leads into this value
// and may dangle once Set adds a member.
const Json* Json::Find(std::string_view name) const {
    if (const auto* members = std::get_if<Members>(&_value)) {
        for (const Member& member : *members) {
            if (member.name == name) {
                return &member.value;
            }
        }
    }
    return nullptr;
}

const Json& Json::At(std::string_view name) const {
    const Json* value = Find(name);
    if (!value) {
        throw KeyNotFoundError(fmt::format("The JSON value has no member '{}'.", name));
    }
    return *value;
}

Json& Json::Set(std::string name, Json value) {
    // Null turns into an object at its first Set; any other kind that is not an object throws
    // below.
    if (IsNull()) {
        _value = Members();
    }
    // Replacing keeps the member's place in the order. The const_cast is allowed because this
    // object is not const here.
    if (const Json* existing = Find(name)) {
        *const_cast<Json*>(existing) = std::move(value);
    } else {
        Get<Members>(_value, "an object").push_back({std::move(name), std::move(value)});
    }
    return *this;
}

Json& Json::Push(Json item) {
    if (IsNull()) {
        _value = Array();
    }
    Get<Array>(_value, "a list").push_back(std::move(item));
    return *this;
}

}  // namespace engine
