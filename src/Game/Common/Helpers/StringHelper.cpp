/*
 * Both parsers first pass their text through KeepNumber, which strips it down to digits, signs and
 * points, and only then hand it to the engine's parsers. The suffix writer stands apart, and no
 * state is kept between calls.
 */
#include "Game/Common/Helpers/StringHelper.h"

#include "Engine/Core/Strings.h"

namespace common {
namespace {

std::string KeepNumber(std::string_view value) {
    std::string number;
    for (char character : value) {
        if ((character >= '0' && character <= '9') || character == '-' || character == '.' ||
            character == ',') {
            number += character == ',' ? '.' : character;
        }
    }
    // A trailing minus moves to the front, so "5-" becomes "-5"; a lone "-" comes out unchanged.
    if (number.ends_with('-')) {
        number = '-' + number.substr(0, number.size() - 1);
    }
    return number;
}

}  // namespace

std::optional<float> StringHelper::TryParseStringToFloat(std::string_view value) {
    return engine::ParseFloat(KeepNumber(value));
}

std::optional<int> StringHelper::TryParseStringToInt(std::string_view value) {
    const std::string number = KeepNumber(value);
    const size_t point = number.find('.');
    if (point == std::string::npos) {
        return engine::ParseInt(number);
    }
    // Any digit but zero after the point, or a second point, means no whole number: "12,0" goes on
    // as 12, while "12.5" and "1.0.0" give nullopt. The float check has to come first, because the
    // last line turns an empty whole part into 0.
    if (number.find_first_not_of('0', point + 1) != std::string::npos || !engine::ParseFloat(number)) {
        return std::nullopt;
    }
    const std::string whole = number.substr(0, point);
    return whole.empty() || whole == "-" ? 0 : engine::ParseInt(whole);
}

std::string StringHelper::ToNumberWithSuffix(int number) {
    constexpr const char* Suffixes[] = {"", "K", "M", "B"};  // an int goes no further
    int divisions = 0;
    // 1500000 goes to 1500 and then 1, giving "1M". The largest int takes three divisions, which
    // is the last index of Suffixes.
    for (; number >= 1000; number /= 1000) {
        ++divisions;
    }
    return std::to_string(number) + Suffixes[divisions];
}

}  // namespace common
