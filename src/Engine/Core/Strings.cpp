/*
 * Works byte by byte against ASCII values, so multi-byte characters pass through trimming and case
 * changes intact. The number parsers share one template that demands the whole text, and decoding
 * repeats one helper that eats the text from its front.
 */
#include "Engine/Core/Strings.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
constexpr char32_t ReplacementCharacter = 0xFFFD;

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        // Covers the 26 letters from `from`; the bytes of a multi-byte character fall outside the
        // range, whether `char` is signed or not.
        if (c >= from && c <= from + ('z' - 'a')) {
            c = static_cast<char>(c - from + to);
        }
    }
    return result;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    std::string number = Trim(text);
    // `from_chars` takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and
    // fails, rather than being read as -5.
    if (number.starts_with('+') && !number.starts_with("+-")) {
        number.erase(0, 1);
    }
    T value{};
    const char* last = number.data() + number.size();
    const auto [end, error] = std::from_chars(number.data(), last, value);
    // Comparing `end` refuses "12px"; `isfinite` refuses "inf" and "nan", which `from_chars`
    // accepts for floating-point types.
    return error == std::errc() && end == last && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};  // by length; less is an overlong form
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: none for ASCII, three for 0xE2. A stray continuation
    // byte has one, which is refused below.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    // Only the lead goes for now. After a failure the bytes behind it are read afresh, and the
    // caller's loop still advances.
    text.remove_prefix(1);
    if (length == 0) {
        return lead;
    }
    if (length < 2 || length > 4 || text.size() < length - 1) {
        return ReplacementCharacter;
    }
    // Keeps the lead's payload bits: E2 82 AC starts as 2, then becomes 0x82 and finally 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const char next : text.substr(0, length - 1)) {
        if ((next & 0xC0) != 0x80) {
            return ReplacementCharacter;
        }
        code = code << 6 | (next & 0x3F);
    }
    // Refuses overlong forms, such as C0 80 for 0, as well as surrogates and values beyond
    // Unicode.
    if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return ReplacementCharacter;
    }
    text.remove_prefix(length - 1);
    return code;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one part makes "" give one empty part, and "a,,b" give three.
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    return fmt::to_string(fmt::join(parts, separator));
}

std::string Trim(std::string_view text) {
    // For blank text the search yields `npos`, which `min` cuts to the size. Below, `npos + 1`
    // wraps to 0, giving an empty result.
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(WhiteSpace) + 1));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match, so text inserted from `to` is not searched again. An
    // empty `from` would match at 0 forever.
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

bool ContainsText(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(WhiteSpace) == std::string_view::npos;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned Lead[] = {0x00, 0xC0, 0xE0, 0xF0};  // by the number of bytes that follow
    std::string bytes;
    for (const char32_t code : text) {
        // Each limit passed adds a byte: 0x20AC passes two, so the lead is 0xE0 | 2 and 82 AC
        // follow.
        int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        bytes += static_cast<char>(Lead[following] | code >> 6 * following);
        while (following-- > 0) {
            bytes += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
        }
    }
    return bytes;
}

}  // namespace engine
