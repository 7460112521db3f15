#pragma once

#include <string>

namespace engine {

/// Saved texts, integers and floats under one set of keys. Main thread only.
///
/// Reads and writes work on memory. Writes reach the disk by themselves a few frames after the last one,
/// all together, so a price and the goods bought with it are never saved apart.
class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;

    /// Each getter answers `fallback` when the key is absent or holds another type.
    virtual std::string GetString(const std::string& key, const std::string& fallback = {}) const = 0;
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual float GetFloat(const std::string& key, float fallback = 0) const = 0;

    virtual void SetString(const std::string& key, std::string value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;

    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    /// Puts every write on the disk now, in one transaction. Throws when that fails; the disk then keeps
    /// its earlier state and the writes are tried again later.
    virtual void Flush() = 0;
};

}  // namespace engine
