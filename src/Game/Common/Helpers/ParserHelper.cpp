/*
 * Turns the text cells of a sheet row into numbers, flags, strings and enum numbers, and finds
 * curve keys by name. The forms that return an optional do the reading; the strict number and flag
 * forms call them and throw when nothing comes back.
 */
#include "Game/Common/Helpers/ParserHelper.h"

#include <fmt/format.h>

#include "Engine/Core/Checked.h"
#include "Engine/Core/Strings.h"
#include "Game/Casting/AutoTower/Modules/ModuleData.h"
#include "Game/Common/Helpers/StringHelper.h"

namespace common {

using casting::ModuleBoolParam;

int ParserHelper::ParseIntCell(const Row& fields, int cellIndex) {
    const std::optional<int> value = TryParseIntCell(fields, cellIndex);
    if (!value) {
        // The plain index is within range here, because TryParseIntCell has already gone through
        // the checked At.
        throw engine::ArgumentOutOfRangeError(fmt::format("cellValue {}: {}", cellIndex, fields[cellIndex]));
    }
    return *value;
}

std::optional<int> ParserHelper::TryParseIntCell(const Row& fields, int cellIndex) {
    return engine::ParseInt(engine::At(fields, cellIndex));
}

float ParserHelper::ParseFloatCell(const Row& fields, int cellIndex) {
    const std::optional<float> value = TryParseFloatCell(fields, cellIndex);
    if (!value) {
        throw engine::ArgumentOutOfRangeError("cellValue");
    }
    return *value;
}

std::optional<float> ParserHelper::TryParseFloatCell(const Row& fields, int cellIndex) {
    return StringHelper::TryParseStringToFloat(engine::At(fields, cellIndex));
}

// The returned reference points into the row, so it lasts no longer than that cell does.
const std::string& ParserHelper::ParseStringCell(const Row& fields, int cellIndex) {
    const std::string& cell = engine::At(fields, cellIndex);
    if (cell.empty()) {
        throw engine::ArgumentOutOfRangeError("cellValue");
    }
    return cell;
}

const std::string& ParserHelper::ParseStringNullableCell(const Row& fields, int cellIndex) {
    return engine::At(fields, cellIndex);
}

bool ParserHelper::ParseBoolCell(const Row& fields, int cellIndex) {
    const std::optional<bool> value = ParseNullableBool(fields, cellIndex);
    // Nothing came back either for an empty cell, which counts as false, or for other text, which
    // throws. A cell of blanks alone is not empty here, so it throws too.
    if (!value && !fields[cellIndex].empty()) {
        throw engine::ArgumentOutOfRangeError("cellValue: " + fields[cellIndex]);
    }
    return value.value_or(false);
}

std::optional<bool> ParserHelper::ParseNullableBool(const Row& fields, int cellIndex) {
    // Trimming and lowering let " TRUE " pass as true, while "1" and "yes" give nothing.
    const std::string word = engine::ToLower(engine::Trim(engine::At(fields, cellIndex)));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

// Unlike ParseBoolCell, this does not throw on other text: whatever is neither true nor false, an
// empty cell included, means NoChanges.
ModuleBoolParam ParserHelper::GetModuleBoolParam(const Row& fields, int cellIndex) {
    const std::optional<bool> value = ParseNullableBool(fields, cellIndex);
    if (!value) {
        return ModuleBoolParam::NoChanges;
    }
    return *value ? ModuleBoolParam::True : ModuleBoolParam::False;
}

std::vector<engine::Keyframe> ParserHelper::ParseIntensityKeys(const std::vector<CurveVariant>& curveVariants,
                                                               std::string_view curveName) {
    const auto isNamed = [&](const CurveVariant& each) {
        return engine::EqualsIgnoringCase(each.name, curveName);
    };
    // A search without a match ends in Require's exception, so the curve is read from a found
    // variant only.
    return engine::Require(engine::FindIf(curveVariants, isNamed), "curveName").curve.Keys();
}

// A known name wins, and other text is tried as a number. That number is not checked against the
// enum's values, so "99" yields 99 even if no value has it.
std::optional<int> ParserHelper::FindEnumValue(const engine::EnumInfo& info, std::string_view name) {
    const std::optional<int> named = info.Find(engine::Trim(name), true);
    return named ? named : engine::ParseInt(name);
}

// ParseEnum dereferences its optional right after this call, so it relies on this not returning.
// Being no template, it serves every enum type and keeps the formatting library out of the header.
void ParserHelper::ThrowUnknownEnum(std::string_view name) {
    throw engine::ArgumentOutOfRangeError("name", fmt::format("Unknown enum string: {}", name));
}

}  // namespace common
