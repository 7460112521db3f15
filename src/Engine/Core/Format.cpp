/*
 * Writes numbers, durations, dates and numbered placeholders as text under a pattern. Number
 * patterns other than hexadecimal are reduced to a NumberPicture and the number to decimal Digits;
 * WritePicture then scales, rounds, trims, pads and groups, in that order. Durations and dates
 * share a scanner that swaps runs of letters for field values. FormatArguments copies plain text
 * and hands each placeholder to its argument's own write function.
 */
#include "Engine/Core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings.h"

namespace engine::detail {
namespace {

constexpr int MaxPrecision = 99;

[[noreturn]] void Reject(std::string_view pattern, std::string_view reason) {
    throw FormatError(fmt::format("Bad format \"{}\": {}", pattern, reason));
}

/// A number as decimal digits, so that 2.675 rounds as it reads and not as it is stored.
struct Digits {
    bool negative = false;
    std::string whole;  // no leading zeros, so empty below 1
    std::string fraction;

    // Expects plain decimal text without an exponent, which is why WriteReal converts in fixed
    // notation. "-0.5" becomes negative, an empty whole part and the fraction "5".
    static Digits Of(std::string_view text) {
        Digits digits{.negative = text.starts_with('-')};
        text.remove_prefix(digits.negative ? 1 : 0);
        const auto point = std::min(text.find('.'), text.size());
        digits.whole = text.substr(0, point);
        digits.fraction = text.substr(std::min(point + 1, text.size()));
        digits.DropLeadingZeros();
        return digits;
    }

    void DropLeadingZeros() { whole.erase(0, whole.find_first_not_of('0')); }

    // Multiplies by 100 by moving two digits across the point. For 0.05 the fraction "05" grows to
    // "0500", then "05" moves to the whole part and loses its zero, leaving "5" and "00".
    void ToPercent() {
        fraction += "00";
        whole += fraction.substr(0, 2);
        fraction.erase(0, 2);
        DropLeadingZeros();
    }

    // Only the first dropped digit decides, and the carry runs leftwards through both parts. 9.96
    // to one decimal drops the 6, turns the 9 into 0 in the fraction and again in the whole part,
    // and gains a leading 1: 10.0.
    void Round(std::size_t decimals) {
        bool carry = fraction.size() > decimals && fraction[decimals] >= '5';
        fraction.resize(decimals, '0');
        for (std::string* part : {&fraction, &whole}) {
            for (auto digit = part->rbegin(); carry && digit != part->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        if (carry) {
            whole.insert(0, "1");
        }
        // -0.4 rounded to no decimals would read "-0", so the sign goes when no digit but 0 is
        // left.
        negative = negative && (whole + fraction).find_first_not_of('0') != std::string::npos;
    }
};

/// What every number pattern comes down to.
struct NumberPicture {
    std::string prefix;
    std::string suffix;
    // With 0 here, a number below 1 shows no digit before the point.
    std::size_t minWhole = 0;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
};

/// The digit count of a pattern such as "F2"; `fallback` for a bare letter, and nothing for a picture.
std::optional<std::size_t> Precision(std::string_view pattern, std::size_t fallback) {
    if (pattern.size() == 1) {
        return fallback;
    }
    // In "0.##" the rest, ".##", is no number, so the result is empty. A picture such as "00" does
    // yield a count, so callers must also check the letter.
    const auto count = ParseInt(pattern.substr(1));
    return count && *count >= 0 && *count <= MaxPrecision ? std::optional<std::size_t>(*count) : std::nullopt;
}

NumberPicture ReadPicture(std::string_view pattern) {
    NumberPicture picture;
    bool inNumber = false;
    bool inFraction = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '0' || c == '#') {
            inNumber = true;
            picture.maxDecimals += inFraction ? 1 : 0;
            // A 0 makes every place up to it required: "0.#0" needs two decimals, while "0.0#"
            // needs one and allows two.
            if (c == '0' && inFraction) {
                picture.minDecimals = picture.maxDecimals;
            } else if (c == '0') {
                ++picture.minWhole;
            }
        } else if (c == '.' && !inFraction && picture.suffix.empty()) {
            inFraction = true;
        } else if (c == ',' && inNumber && picture.suffix.empty()) {
            picture.grouped = true;
        } else {
            // A plain % is kept as text and also asks for scaling; after a backslash it is only
            // text. Text goes to the prefix until the first 0 or #, and to the suffix from then
            // on.
            picture.percent = picture.percent || c == '%';
            const bool escaped = c == '\\' && i + 1 < pattern.size();
            (inNumber ? picture.suffix : picture.prefix) += escaped ? pattern[++i] : c;
        }
    }
    if (!inNumber) {
        Reject(pattern, "not a number pattern");
    }
    return picture;
}

NumberPicture ReadNumberPattern(std::string_view pattern, bool isWhole) {
    // The pattern must not be empty here, since its first character is read at once.
    const char letter = ToUpper(pattern.substr(0, 1)).front();
    const auto count = Precision(pattern, letter == 'D' ? 1 : 2);
    if (count && letter == 'D' && isWhole) {
        return {.minWhole = std::max<std::size_t>(*count, 1)};
    }
    if (count && letter == 'D') {
        Reject(pattern, "needs a whole number");
    }
    if (count && (letter == 'F' || letter == 'N' || letter == 'P')) {
        return {.suffix = letter == 'P' ? "%" : "",
                .minWhole = 1,
                .minDecimals = *count,
                .maxDecimals = *count,
                .grouped = letter != 'F',
                .percent = letter == 'P'};
    }
    // A known letter without a valid count also ends up here, so "Paid 0" is a picture although it
    // begins with P.
    return ReadPicture(pattern);
}

std::string WritePicture(Digits digits, const NumberPicture& picture) {
    if (picture.percent) {
        digits.ToPercent();
    }
    digits.Round(picture.maxDecimals);
    // With "0.##", 2.5 was padded to "2.50" and becomes "2.5"; 2 loses both zeros and, below, the
    // point as well.
    while (digits.fraction.size() > picture.minDecimals && digits.fraction.ends_with('0')) {
        digits.fraction.pop_back();
    }
    std::string whole = fmt::format("{:0>{}}", digits.whole, picture.minWhole);
    // Works from the right, so that a new comma does not shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (auto end = whole.size(); picture.grouped && end > 3; end -= 3) {
        whole.insert(end - 3, ",");
    }
    return fmt::format("{}{}{}{}{}{}", digits.negative ? "-" : "", picture.prefix, whole,
                       digits.fraction.empty() ? "" : ".", digits.fraction, picture.suffix);
}

template <std::integral T>
std::string WriteWhole(T value, std::string_view pattern) {
    if (pattern.empty()) {
        return std::to_string(value);
    }
    // Hexadecimal bypasses Digits. A negative number gets a minus sign and its magnitude, not
    // two's complement digits.
    if (const auto width = Precision(pattern, 1); width && (pattern[0] == 'X' || pattern[0] == 'x')) {
        const std::string hex = fmt::format("{:0{}x}", value, *width);
        return pattern[0] == 'X' ? ToUpper(hex) : hex;
    }
    return WritePicture(Digits::Of(std::to_string(value)), ReadNumberPattern(pattern, true));
}

template <std::floating_point T>
std::string WriteReal(T value, std::string_view pattern) {
    // Infinity and NaN have no digits to lay out, so they ignore the pattern.
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
    }
    std::array<char, 400> buffer;  // the longest double takes some 330 characters without an exponent
    // The type matters: the float 2.675f gives "2.675", but widened to double it would show the
    // extra digits it is stored with.
    const auto end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr;
    const std::string shortest = value == 0 ? "0" : std::string(buffer.begin(), end);
    return pattern.empty() ? shortest : WritePicture(Digits::Of(shortest), ReadNumberPattern(pattern, false));
}

struct TimeField {
    char letter;
    std::int64_t value;
};

/// Each run of a field's letter becomes its value, padded with zeros to the length of the run.
std::string WriteTimeFields(std::string_view pattern, std::initializer_list<TimeField> fields) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size();) {
        const auto field = std::ranges::find(fields, pattern[i], &TimeField::letter);
        if (field == fields.end()) {
            // Steps over the backslash, so that the next character is copied even if it is a
            // field's letter. A backslash at the very end is copied itself.
            i += pattern[i] == '\\' && i + 1 < pattern.size() ? 1 : 0;
            text += pattern[i++];
            continue;
        }
        const auto end = std::min(pattern.find_first_not_of(field->letter, i), pattern.size());
        // The run sets a minimum width, not a limit: 123 under "dd" stays "123".
        text += fmt::format("{:0{}}", field->value, end - i);
        i = end;
    }
    return text;
}

std::string WritePlaceholder(std::string_view pattern, std::string_view placeholder,
                             std::span<const FormatArgument> arguments) {
    const auto colon = placeholder.find(':');
    const auto index = ParseInt(placeholder.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) {
        Reject(pattern, fmt::format("no argument for {{{}}}", placeholder));
    }
    const FormatArgument& argument = arguments[*index];
    return argument.write(argument.value,
                          colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::string WriteNumber(std::int64_t value, std::string_view pattern) {
    return WriteWhole(value, pattern);
}

std::string WriteNumber(std::uint64_t value, std::string_view pattern) {
    return WriteWhole(value, pattern);
}

std::string WriteNumber(float value, std::string_view pattern) {
    return WriteReal(value, pattern);
}

std::string WriteNumber(double value, std::string_view pattern) {
    return WriteReal(value, pattern);
}

std::string WriteDuration(double seconds, std::string_view pattern) {
    constexpr std::int64_t Minute = 60, Hour = 60 * Minute, Day = 24 * Hour;
    constexpr double Longest = 1e18;  // keeps the conversion below defined
    // fmin also turns NaN into `Longest`. Fractions of a second are cut off, not rounded.
    const auto total = static_cast<std::int64_t>(std::fmin(std::abs(seconds), Longest));
    const bool plain = pattern.empty();
    if (plain) {
        pattern = total >= Day ? "d.hh:mm:ss" : "hh:mm:ss";
    }
    // Only the default patterns carry a sign, and not for -0.5, which is cut to zero seconds. Each
    // field is what the larger units leave over: 3909 seconds give 1 hour, 5 minutes and 9
    // seconds, and 25 hours under a pattern without d show 1 hour.
    return (plain && seconds <= -1 ? "-" : "") + WriteTimeFields(pattern, {{'d', total / Day},
                                                                           {'h', total % Day / Hour},
                                                                           {'m', total % Hour / Minute},
                                                                           {'s', total % Minute}});
}

std::string WriteDate(std::chrono::sys_seconds time, std::string_view pattern) {
    // floor, unlike a cast towards zero, keeps the time of day non-negative before 1970: one
    // second before the epoch is 23:59:59 of the previous day.
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss clock(time - midnight);
    return WriteTimeFields(pattern.empty() ? "yyyy-MM-dd HH:mm:ss" : pattern,
                           {{'y', static_cast<int>(date.year())},
                            {'M', static_cast<unsigned>(date.month())},
                            {'d', static_cast<unsigned>(date.day())},
                            {'H', clock.hours().count()},
                            {'m', clock.minutes().count()},
                            {'s', clock.seconds().count()}});
}

std::string FormatArguments(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '{' && c != '}') {
            text += c;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
            text += pattern[++i];
        } else if (const auto end = pattern.find('}', i); c == '{' && end != std::string_view::npos) {
            // The first closing brace ends the placeholder, so a value's own pattern cannot
            // contain one.
            text += WritePlaceholder(pattern, pattern.substr(i + 1, end - i - 1), arguments);
            i = end;
        } else {
            Reject(pattern, "a brace has no partner");
        }
    }
    return text;
}

}  // namespace engine::detail
