/// Writes values into patterns that are only known at run time, such as authored texts.
///
///     Format("{0} of {1:0.##}", 3, 2.5f)   // "3 of 2.5"; "{{" and "}}" are plain braces
///     ToText(left, "hh\\:mm\\:ss")         // "01:05:09"
///
/// Numbers take F2, N0, D2, X2, P0, or a picture such as "0.## sec" or "#,0"; halves round away from zero.
/// Without a pattern, a float is written in the shortest form that reads back the same.
/// Durations take d, h, m and s (doubled for two digits), and time points yyyy, MM, dd, HH, mm and ss;
/// a backslash makes the next character plain. Enums give their name, bools "True" or "False", an empty
/// optional nothing, and any other class its ToString(). Nothing depends on the locale.
#pragma once

#include <array>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Core/Enum.h"

namespace engine {

namespace detail {

std::string WriteNumber(std::int64_t value, std::string_view pattern);
std::string WriteNumber(std::uint64_t value, std::string_view pattern);
std::string WriteNumber(float value, std::string_view pattern);
std::string WriteNumber(double value, std::string_view pattern);
std::string WriteDuration(double seconds, std::string_view pattern);
std::string WriteDate(std::chrono::sys_seconds time, std::string_view pattern);

/// One borrowed argument of Format, with its type erased.
struct FormatArgument {
    const void* value;
    std::string (*write)(const void* value, std::string_view pattern);
};

std::string FormatArguments(std::string_view pattern, std::span<const FormatArgument> arguments);

}  // namespace detail

/// One value as text. Throws FormatError for a pattern that does not suit it.
template <class T>
std::string ToText(const T& value, [[maybe_unused]] std::string_view pattern = {}) {
    if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::string(EnumName(value));
    } else if constexpr (std::signed_integral<T>) {
        return detail::WriteNumber(std::int64_t{value}, pattern);
    } else if constexpr (std::unsigned_integral<T>) {
        return detail::WriteNumber(std::uint64_t{value}, pattern);
    } else if constexpr (std::floating_point<T>) {
        return detail::WriteNumber(value, pattern);
    } else if constexpr (std::convertible_to<T, std::chrono::duration<double>>) {
        return detail::WriteDuration(std::chrono::duration<double>(value).count(), pattern);
    } else if constexpr (requires { value.time_since_epoch(); }) {
        const auto seconds = std::chrono::floor<std::chrono::seconds>(value.time_since_epoch());
        return detail::WriteDate(std::chrono::sys_seconds(seconds), pattern);
    } else if constexpr (requires { value.has_value(); }) {
        return value ? ToText(*value, pattern) : std::string();
    } else {
        return value.ToString();
    }
}

/// Fills in {index} and {index:pattern}. Throws FormatError for a stray brace or an index with no argument.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<detail::FormatArgument, sizeof...(Args)> arguments{
        detail::FormatArgument{&args, [](const void* value, std::string_view valuePattern) {
                                   return ToText(*static_cast<const Args*>(value), valuePattern);
                               }}...};
    return detail::FormatArguments(pattern, arguments);
}

}  // namespace engine
