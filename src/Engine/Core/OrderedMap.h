/*
 * Keeps the entries in a linked list, which gives the order, and a hash index from each key to its
 * list node, which gives fast lookup. Additions end in `Append` and reads by key in `Lookup`. Both
 * containers must always hold the same keys, so every change touches the two together.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Core/Enum.h"
#include "Engine/Core/Errors.h"

namespace engine {

/// A map key as text, the way JSON and error messages show it.
template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (NamedEnum<Key>) {
        return EnumName(key);
    } else if constexpr (std::is_integral_v<Key>) {
        return std::to_string(key);
    } else if constexpr (std::is_convertible_v<Key, std::string>) {
        return key;
    } else {
        // Lets maps with other key types compile, since their error messages need some text too.
        return "?";
    }
}

/// A hash map that iterates in insertion order and never moves its entries.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    // Goes through `Add`, so a repeated key throws.
    OrderedMap(std::initializer_list<value_type> entries) { AddAll(entries); }
    // The index has to be rebuilt, because copied iterators would still point into the other map's
    // list.
    OrderedMap(const OrderedMap& other) { AddAll(other._entries); }
    // Moving a list hands over its nodes, so the iterators in the moved index stay valid.
    OrderedMap(OrderedMap&&) noexcept = default;
    // The parameter is already a copy or a moved map, so swapping is enough and assigning a map to
    // itself works. List iterators follow their nodes through the swap.
    OrderedMap& operator=(OrderedMap other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    bool Contains(const Key& key) const { return _index.contains(key); }

    /// The key's value, or null.
    Value* Find(const Key& key) { return Lookup(key); }
    const Value* Find(const Key& key) const { return Lookup(key); }

    /// The key's value; throws `KeyNotFoundError` without one.
    Value& At(const Key& key) { return Existing(key); }
    const Value& At(const Key& key) const { return Existing(key); }

    // Returns a copy, so changing the result leaves the map as it was.
    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* value = Lookup(key);
        return value ? *value : fallback;
    }

    /// The key's value, made by default when it is new.
    Value& operator[](const Key& key) {
        Value* value = Lookup(key);
        return value ? *value : Append(key, Value{});
    }

    /// Adds a new key; throws `ArgumentError` when it is already there.
    Value& Add(const Key& key, Value value) {
        if (Contains(key)) {
            throw ArgumentError("key", "The key '" + KeyText(key) + "' has already been added.");
        }
        return Append(key, std::move(value));
    }

    /// Adds the key unless it is already there, and tells whether it did.
    bool TryAdd(const Key& key, Value value) {
        // An existing key keeps its old value, and the one passed in is dropped.
        const bool isNew = !Contains(key);
        if (isNew) {
            Append(key, std::move(value));
        }
        return isNew;
    }

    bool Remove(const Key& key) {
        // Taking the index node out first yields the list position with a single lookup. `key` may
        // refer to the very entry being removed, as it is not read after the erase.
        const auto node = _index.extract(key);
        if (node) {
            _entries.erase(node.mapped());
        }
        return !node.empty();
    }

    void Clear() {
        _index.clear();
        _entries.clear();
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const value_type& entry : _entries) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const value_type& entry : _entries) {
            values.push_back(entry.second);
        }
        return values;
    }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    // Order counts: {a: 1, b: 2} differs from {b: 2, a: 1}.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    // Const, yet gives a mutable pointer, so that both forms of `Find` and `At` can share it; the
    // public const overloads add the const back.
    Value* Lookup(const Key& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }

    Value& Existing(const Key& key) const {
        Value* value = Lookup(key);
        if (!value) {
            throw KeyNotFoundError("The key '" + KeyText(key) + "' was not found.");
        }
        return *value;
    }

    // The key must be new, which callers check first. For a duplicate the list would gain a second
    // entry while the index kept pointing at the first.
    Value& Append(const Key& key, Value value) {
        _entries.emplace_back(key, std::move(value));
        _index.emplace(key, std::prev(_entries.end()));
        return _entries.back().second;
    }

    template <class Entries>
    void AddAll(const Entries& entries) {
        for (const value_type& entry : entries) {
            Add(entry.first, entry.second);
        }
    }

    // A list, because its nodes stay in place: references and stored iterators hold until their
    // own entry is removed.
    std::list<value_type> _entries;
    std::unordered_map<Key, iterator> _index;
};

}  // namespace engine
