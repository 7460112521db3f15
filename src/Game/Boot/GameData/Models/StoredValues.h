// How the models read and change stored values, which can be missing or of any size.
#pragma once

#include <functional>
#include <optional>

#include "Engine/Core/Checked.h"
#include "Engine/Core/OrderedMap.h"

namespace boot {

/// Stops at the limits of `int`.
inline void Increase(int& counter, int amount = 1) {
    counter = engine::SaturatingAdd(counter, amount);
}

template <class List, class CountOf>
int SumOf(const List& list, CountOf countOf) {
    int sum = 0;
    for (const auto& item : list) {
        Increase(sum, std::invoke(countOf, item));
    }
    return sum;
}

template <class Key, class Value>
std::optional<Value> StoredValue(const engine::OrderedMap<Key, Value>& map, const Key& key) {
    const Value* value = map.Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

/// Brings a saved time, in Unix milliseconds, into the years 1 to 9999, where sums with it cannot overflow.
inline int64_t WithinCalendar(int64_t time) {
    return std::clamp<int64_t>(time, -62'135'596'800'000, 253'402'300'799'999);
}

template <class Key>
std::optional<int64_t> StoredTime(const engine::OrderedMap<Key, int64_t>& times, const Key& key) {
    const int64_t* time = times.Find(key);
    return time ? std::optional(WithinCalendar(*time)) : std::nullopt;
}

/// Stands in for a list or a map that a record lacks.
template <class Collection>
const Collection& NoEntries() {
    static const Collection empty;
    return empty;
}

template <class Collection>
const Collection& OrEmpty(const std::optional<Collection>& collection) {
    return collection ? *collection : NoEntries<Collection>();
}

template <class Collection>
Collection& OrCreate(std::optional<Collection>& collection) {
    return collection ? *collection : collection.emplace();
}

}  // namespace boot
