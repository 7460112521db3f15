// Everyday operations that throw a typed error where plain C++ has undefined behaviour.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "Engine/Core/Errors.h"

namespace engine {

namespace detail {
[[noreturn]] void ThrowBadIndex(int64_t index, size_t size);
}

template <class List>
decltype(auto) At(List&& list, int64_t index) {
    if (index < 0 || index >= std::ssize(list)) {
        detail::ThrowBadIndex(index, std::size(list));
    }
    return list[index];
}

template <class List>
decltype(auto) First(List&& list) {
    if (std::empty(list)) {
        throw InvalidOperationError("The list is empty.");
    }
    return *std::begin(list);
}

template <class List>
decltype(auto) Last(List&& list) {
    First(list);
    return *std::rbegin(list);
}

/// The number of items, as the `int` that game rules count in.
template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
    return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

/// The first item that satisfies `test`, or null.
template <class List, class Test>
auto* FindIf(List& list, Test test) {
    const auto found = std::find_if(std::begin(list), std::end(list), test);
    return found == std::end(list) ? nullptr : &*found;
}

/// Removes the first item equal to `item`, and tells whether there was one.
template <class List, class Item>
bool RemoveFirst(List& list, const Item& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

/// Follows a pointer, a `std::shared_ptr` or an optional; throws an error naming `parameter` when it is
/// empty.
template <class Nullable>
decltype(auto) Require(Nullable&& value, std::string_view parameter) {
    if (!value) {
        throw ArgumentNullError(parameter);
    }
    return *value;
}

template <std::integral T>
T Divide(T dividend, std::type_identity_t<T> divisor) {
    if (divisor == 0) {
        throw DivideByZeroError("Attempted to divide by zero.");
    }
    if (std::is_signed_v<T> && divisor == T(-1) && dividend == std::numeric_limits<T>::min()) {
        throw OverflowError("The quotient is too large.");
    }
    return dividend / divisor;
}

template <std::integral T>
T Remainder(T dividend, std::type_identity_t<T> divisor) {
    return dividend - Divide(dividend, divisor) * divisor;
}

/// A sum that stops at the limits of its type, for counters that come from a save file.
template <std::signed_integral T>
T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return sum;
}

}  // namespace engine
