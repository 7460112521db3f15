#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace common {

/// Reads loosely written numbers and shortens large ones.
class StringHelper {
public:
    /// Ignores everything but digits, "-" and "." or ","; so "12,5 s" is 12.5, "5-" is -5 and "1e3" is 13.
    static std::optional<float> TryParseStringToFloat(std::string_view value);
    /// The same, where only zeros may follow the point.
    static std::optional<int> TryParseStringToInt(std::string_view value);

    /// 1500 is "1K": the remainder is dropped. Negative numbers are written in full.
    static std::string ToNumberWithSuffix(int number);
};

}  // namespace common
