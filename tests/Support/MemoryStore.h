/*
 * Holds settings in a map and counts writes and flushes, so that a test can check both what was
 * saved and how often. The setters go through Set and the getters through Get, and a value keeps
 * the type it was written with.
 */
#pragma once

#include <map>
#include <variant>

#include "Engine/Services/IKeyValueStore.h"

namespace support {

/// A key-value store without a disk.
class MemoryStore : public engine::IKeyValueStore {
public:
    using Value = std::variant<std::string, int, float>;

    bool HasKey(const std::string& key) const override { return values.contains(key); }

    std::string GetString(const std::string& key, const std::string& fallback = {}) const override {
        return Get(key, fallback);
    }
    int GetInt(const std::string& key, int fallback = 0) const override { return Get(key, fallback); }
    float GetFloat(const std::string& key, float fallback = 0) const override { return Get(key, fallback); }

    void SetString(const std::string& key, std::string value) override { Set(key, std::move(value)); }
    void SetInt(const std::string& key, int value) override { Set(key, value); }
    void SetFloat(const std::string& key, float value) override { Set(key, value); }

    void DeleteKey(const std::string& key) override { values.erase(key); }
    void DeleteAll() override { values.clear(); }
    void Flush() override { ++flushCount; }

    // Open to tests, which can read or plant values here without touching the counts.
    std::map<std::string, Value> values;
    // Counts each set, even of an equal value, but no deletions.
    int writeCount = 0;
    int flushCount = 0;

private:
    template <class T>
    T Get(const std::string& key, const T& fallback) const {
        // A value of another type counts as missing and is not converted: after SetInt("a", 3),
        // GetFloat("a", 1) returns 1.
        const T* value = HasKey(key) ? std::get_if<T>(&values.at(key)) : nullptr;
        return value ? *value : fallback;
    }

    void Set(const std::string& key, Value value) {
        values[key] = std::move(value);
        ++writeCount;
    }
};

}  // namespace support
