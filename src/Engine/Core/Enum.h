#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// Splits the text of a macro's argument list, "a, b, c", into its names.
std::vector<std::string_view> SplitNameList(std::string_view list);

/// The names and numbers of one enumeration.
class EnumInfo {
public:
    template <class E>
    EnumInfo(std::string_view typeName, std::string_view names, std::initializer_list<E> values)
        : _typeName(typeName), _names(SplitNameList(names)) {
        for (E value : values) {
            _values.push_back(static_cast<int>(value));
        }
    }

    std::string_view TypeName() const { return _typeName; }
    const std::vector<std::string_view>& Names() const { return _names; }
    const std::vector<int>& Values() const { return _values; }
    bool Has(int value) const;

    /// The value's name, or its number when it has none.
    std::string NameOf(int value) const;
    std::optional<int> Find(std::string_view name, bool ignoreCase) const;

private:
    std::string_view _typeName;
    std::vector<std::string_view> _names;
    std::vector<int> _values;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

template <NamedEnum E>
std::string EnumName(E value) {
    return DescribeEnum(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const std::optional<int> value = DescribeEnum(E{}).Find(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every named value, in the order of its `ENGINE_ENUM`.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int value : DescribeEnum(E{}).Values()) {
        values.push_back(static_cast<E>(value));
    }
    return values;
}

}  // namespace engine

/// Gives the values of an `enum class` their names. Goes right after it, in the same namespace.
#define ENGINE_ENUM(Type, ...)                                                    \
    [[maybe_unused]] inline const ::engine::EnumInfo& DescribeEnum(Type) {        \
        using enum Type;                                                          \
        static const ::engine::EnumInfo info(#Type, #__VA_ARGS__, {__VA_ARGS__}); \
        return info;                                                              \
    }
