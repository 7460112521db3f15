#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "Engine/Core/Errors.h"

struct sqlite3;

namespace platform {

using PrefValue = std::variant<std::string, int, float>;
using Prefs = std::map<std::string, PrefValue>;
/// New values by key; a key without a value is deleted.
using PrefChanges = std::map<std::string, std::optional<PrefValue>>;

class DatabaseError : public engine::Error {
public:
    using Error::Error;
};

/// The file's contents are at fault, as opposed to the disk or the permissions.
class DamagedDatabaseError final : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// The SQLite file under the key-value store: one table, `prefs(key, value)`. For one thread at a time.
class PrefsDatabase {
public:
    explicit PrefsDatabase(const std::filesystem::path& file);

    /// Checks the whole file and reads it. Writes nothing, so it works on a full disk.
    Prefs ReadAll();
    /// Applies all the changes or, throwing, none.
    void Write(const PrefChanges& changes);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace platform
