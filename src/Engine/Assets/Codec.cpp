/*
 * Decodes enumerations, map keys, vectors, rotations and colours from JSON, and writes vectors
 * back. A value that does not fit ends the read through the reader's Fail. The reader's mode
 * matters here for enumerations alone: a strict reader takes listed values, while a tolerant one
 * also lets through numbers that the enumeration lacks.
 */
#include "Engine/Assets/Codec.h"

#include <charconv>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace engine {
namespace {

// The whole text must be the number: from_chars stops at the "a" of "12a", so end falls short and
// nothing is returned. Empty text, a leading plus and a number beyond int give nothing either.
std::optional<int> WholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    return failure == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

[[noreturn]] void FailUnknownValue(const Reader& reader, std::string_view value, const EnumInfo& info) {
    reader.Fail(
        fmt::format("'{}' is no {}; there are: {}", value, info.TypeName(), fmt::join(info.Names(), ", ")));
}

template <class Vector>
void ReadVector(const Reader& reader, Vector& vector) {
    if (reader.Value().IsNumber()) {
        // A lone 2 becomes (2, 2, 2) in a Vec3.
        vector = Vector(reader.Float());
        return;
    }
    if (std::ssize(reader.Items()) != Vector::length()) {
        reader.Fail(fmt::format("expected a list of {} numbers", Vector::length()));
    }
    for (int axis = 0; axis < Vector::length(); ++axis) {
        vector[axis] = reader.Item(axis).Float();
    }
}

}  // namespace

int detail::ReadEnum(const Reader& reader, const EnumInfo& info) {
    if (reader.Value().IsString()) {
        return ReadEnumKey(reader, reader.Text(), info);
    }
    // A number beyond an int is no value of the enumeration, rather than its nearest bound.
    const int value = static_cast<int>(
        reader.Integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), false));
    // A tolerant reader keeps an unlisted number, so the caller may get a value that has no name.
    if (reader.IsStrict() && !info.Has(value)) {
        FailUnknownValue(reader, std::to_string(value), info);
    }
    return value;
}

int detail::ReadEnumKey(const Reader& reader, std::string_view key, const EnumInfo& info) {
    std::optional<int> value = info.Find(key, !reader.IsStrict());
    if (!value && !reader.IsStrict()) {
        // Names go first. Only a tolerant reader then takes a key such as "7" as a number, with no
        // test that the enumeration has it.
        value = WholeNumber(key);
    }
    if (!value) {
        FailUnknownValue(reader, key, info);
    }
    return *value;
}

int detail::ReadIntegerKey(const Reader& reader, std::string_view key) {
    const std::optional<int> value = WholeNumber(key);
    if (!value) {
        reader.Fail("the key must be a whole number");
    }
    return *value;
}

void Codec<Vec2>::Read(const Reader& reader, Vec2& value) {
    ReadVector(reader, value);
}

Json Codec<Vec2>::Write(Vec2 value) {
    return Json::Array{value.x, value.y};
}

void Codec<Vec3>::Read(const Reader& reader, Vec3& value) {
    ReadVector(reader, value);
}

Json Codec<Vec3>::Write(Vec3 value) {
    return Json::Array{value.x, value.y, value.z};
}

void Codec<Quat>::Read(const Reader& reader, Quat& value) {
    // Called for its check alone, since the Vec3 read below would take a single number for all
    // three angles.
    reader.Items();
    value = FromEuler(engine::Read<Vec3>(reader));
}

void Codec<Color>::Read(const Reader& reader, Color& value) {
    const std::optional<Color> color = Color::Parse(reader.Text());
    if (!color) {
        reader.Fail("expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    value = *color;
}

}  // namespace engine
