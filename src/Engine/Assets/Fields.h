// One field list per class drives loading, saving and checking. Headers include this file; the .cpp that
// registers or reads the class includes "Engine/Assets/Register.h" or "Engine/Assets/Codec.h".
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <type_traits>

namespace engine {

class Reader;
struct FieldAccess;

/// How a value is read from JSON, and written if it can be saved. Specialise it for a new value type:
///
///     template <> struct Codec<Curve> { static void Read(const Reader& reader, Curve& curve); };
template <class T>
struct Codec;

namespace detail {

constexpr size_t CountNames(std::string_view names) {
    return names.empty() ? 0 : static_cast<size_t>(std::ranges::count(names, ',')) + 1;
}

/// The names of a list like "a, b, c", split when the program is compiled.
template <size_t Count>
constexpr std::array<std::string_view, Count> SplitNames(std::string_view names) {
    std::array<std::string_view, Count> split{};
    for (std::string_view& name : split) {
        const size_t comma = std::min(names.find(','), names.size());
        name = names.substr(0, comma);
        names.remove_prefix(std::min(names.find_first_not_of(", ", comma), names.size()));
    }
    return split;
}

}  // namespace detail

/// The names of one class's fields, in their order.
using FieldNames = std::span<const std::string_view>;

namespace detail {

template <class... Types>
struct TypeList {};

/// Only named in `decltype`, to list the types of a class's fields.
template <class... Types>
TypeList<Types...> TypesOf(const Types&...);

}  // namespace detail

}  // namespace engine

/// Lists the members that JSON fills, under their own names. Goes last in the class. The lists of base
/// classes are found by themselves and come first.
#define ENGINE_FIELDS(Self, ...)                                                                       \
    friend struct ::engine::FieldAccess;                                                               \
    using FieldOwner = Self;                                                                           \
    using OwnFieldTypes = decltype(::engine::detail::TypesOf(__VA_ARGS__));                            \
    template <class Skipped>                                                                           \
    friend std::enable_if_t<!std::is_same_v<Skipped, Self>, Self*> NearestFieldOwner(Self*, Skipped*); \
    template <class Visitor>                                                                           \
    void VisitOwnFields(Visitor& visit) {                                                              \
        static constexpr auto Names =                                                                  \
            ::engine::detail::SplitNames<::engine::detail::CountNames(#__VA_ARGS__)>(#__VA_ARGS__);    \
        visit(::engine::FieldNames(Names) __VA_OPT__(, ) __VA_ARGS__);                                 \
    }
