#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Animation/Curve.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Enum.h"

namespace casting {
enum class ModuleBoolParam;
}

namespace common {

/// A curve that design sheets refer to by name.
struct CurveVariant {
    std::string name;
    engine::Curve curve;

    ENGINE_FIELDS(CurveVariant, name, curve)
};

/// Reads typed values from one row of a design sheet. An index outside the row is an index error, and a cell
/// that cannot be read an `ArgumentOutOfRangeError`; the `Try` and nullable forms give nothing instead.
class ParserHelper {
public:
    using Row = std::vector<std::string>;

    static int ParseIntCell(const Row& fields, int cellIndex);
    static std::optional<int> TryParseIntCell(const Row& fields, int cellIndex);

    /// Floats are read loosely, by `StringHelper`.
    static float ParseFloatCell(const Row& fields, int cellIndex);
    static std::optional<float> TryParseFloatCell(const Row& fields, int cellIndex);

    /// An empty cell is an error.
    static const std::string& ParseStringCell(const Row& fields, int cellIndex);
    static const std::string& ParseStringNullableCell(const Row& fields, int cellIndex);

    /// An empty cell is false.
    static bool ParseBoolCell(const Row& fields, int cellIndex);
    static std::optional<bool> ParseNullableBool(const Row& fields, int cellIndex);
    static casting::ModuleBoolParam GetModuleBoolParam(const Row& fields, int cellIndex);

    /// A name in any letter case, or a decimal number.
    template <engine::NamedEnum T>
    static std::optional<T> TryParseEnum(std::string_view name) {
        const std::optional<int> value = FindEnumValue(DescribeEnum(T{}), name);
        return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
    }

    template <engine::NamedEnum T>
    static T ParseEnum(std::string_view name) {
        const std::optional<T> value = TryParseEnum<T>(name);
        if (!value) {
            ThrowUnknownEnum(name);
        }
        return *value;
    }

    template <engine::NamedEnum T>
    static T ParseEnumCell(const Row& fields, int cellIndex) {
        return ParseEnum<T>(ParseStringCell(fields, cellIndex));
    }

    /// Nothing for an empty cell; an unknown name is still an error.
    template <engine::NamedEnum T>
    static std::optional<T> TryParseEnumCell(const Row& fields, int cellIndex) {
        const std::string& cell = ParseStringNullableCell(fields, cellIndex);
        return cell.empty() ? std::nullopt : std::optional(ParseEnum<T>(cell));
    }

    /// The keys of the first curve of that name in any letter case; throws `ArgumentNullError` without one.
    static std::vector<engine::Keyframe> ParseIntensityKeys(const std::vector<CurveVariant>& curveVariants,
                                                            std::string_view curveName);

private:
    static std::optional<int> FindEnumValue(const engine::EnumInfo& info, std::string_view name);
    [[noreturn]] static void ThrowUnknownEnum(std::string_view name);
};

}  // namespace common
