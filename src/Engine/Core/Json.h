#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value whose objects keep their members in order. Safe to build and parse on any thread.
/// The `As...` functions throw `InvalidCastError` for a value of another kind.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Members = std::vector<Member>;

    /// Deeper text is refused, since reading it would overflow the stack.
    static constexpr size_t MaxDepth = 64;

    Json();
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string text);
    Json(Array items);
    Json(Members members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws `LoadError`, naming `source` and the line.
    static Json Parse(std::string_view text, std::string_view source = "JSON");

    /// Compact text, or indented by `indent` spaces a level. Floats take their shortest 32-bit form.
    std::string Dump(int indent = 0) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(_value); }
    bool IsNumber() const;
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Members>(_value); }

    bool AsBool() const;
    int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Members& AsObject() const;

    /// The member of that name; null when there is none or this is no object.
    const Json* Find(std::string_view name) const;
    /// The member of that name; throws `KeyNotFoundError` when there is none.
    const Json& At(std::string_view name) const;

    /// Adds or replaces a member; a null value becomes an object first.
    Json& Set(std::string name, Json value);
    /// Appends an item; a null value becomes an array first.
    Json& Push(Json item);

private:
    friend class JsonWriter;

    std::variant<std::monostate, bool, int64_t, float, double, std::string, Array, Members> _value;
};

struct Json::Member {
    std::string name;
    Json value;
};

}  // namespace engine
