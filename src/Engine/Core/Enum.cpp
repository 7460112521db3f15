/*
 * Cuts a macro's argument text into names and looks enumeration values up in both directions.
 * Entry i of the names belongs to entry i of the values, so the two lists must stay equally long
 * and in the same order. Searches are linear, and the first match wins.
 */
#include "Engine/Core/Enum.h"

#include <algorithm>
#include <cctype>

namespace engine {

// The names are views into `list`, whose text must outlive them.
std::vector<std::string_view> SplitNameList(std::string_view list) {
    std::vector<std::string_view> names;
    for (size_t start = list.find_first_not_of(", "); start != std::string_view::npos;) {
        const size_t end = list.find_first_of(", ", start);
        // At the last name `end` is npos: substr cuts the length to what is left, and the next
        // search ends the loop.
        names.push_back(list.substr(start, end - start));
        start = list.find_first_not_of(", ", end);
    }
    return names;
}

bool EnumInfo::Has(int value) const {
    return std::ranges::find(_values, value) != _values.end();
}

std::string EnumInfo::NameOf(int value) const {
    const auto found = std::ranges::find(_values, value);
    return found == _values.end() ? std::to_string(value) : std::string(_names[found - _values.begin()]);
}

std::optional<int> EnumInfo::Find(std::string_view name, bool ignoreCase) const {
    const auto same = [ignoreCase](unsigned char a, unsigned char b) {
        return ignoreCase ? std::tolower(a) == std::tolower(b) : a == b;
    };
    for (size_t i = 0; i < _names.size(); ++i) {
        if (std::ranges::equal(_names[i], name, same)) {
            return _values[i];
        }
    }
    return std::nullopt;
}

}  // namespace engine
