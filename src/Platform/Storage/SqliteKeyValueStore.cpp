/*
 * Answers reads from a map in memory and gathers changed keys in _unsaved until they go to the
 * database. EndFrame hands them to another thread through _committing, and Flush writes them on
 * the calling thread. The database serves one thread at a time, so a new write must wait until
 * FinishCommit has collected the last one. A failed commit puts its changes back among the
 * unsaved.
 */
#include "Platform/Storage/SqliteKeyValueStore.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Moves a database and its journal to the first free name, which it returns.
std::string SetAside(const fs::path& file) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    // SQLite finds a journal by its database's name, so one left behind could be applied to the
    // new prefs.db.
    if (const std::string journal = file.string() + "-journal"; fs::exists(journal)) {
        fs::rename(journal, aside + "-journal");
    }
    fs::rename(file, aside);
    return aside;
}

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(const fs::path& folder) : _lock(folder) {
    const fs::path file = folder / "prefs.db";
    try {
        Load(file);
    } catch (const DamagedDatabaseError& error) {
        // The connection must let go of the file before it is renamed.
        _database.reset();
        // SetAside runs while the message is built, so the damaged file is out of the way before
        // the second Load.
        engine::Log::Warning(
            fmt::format("The saved game is damaged ({}). It was set aside as {}, and a new game "
                        "begins.",
                        error.what(), SetAside(file)));
        Load(file);
    }
}

void SqliteKeyValueStore::Load(const fs::path& file) {
    _values = _database.emplace(file).ReadAll();
}

template <class T>
T SqliteKeyValueStore::Get(const std::string& key, T fallback) const {
    const auto found = _values.find(key);
    // A value of another type counts as missing: for a key that holds the int 3, GetFloat(key,
    // 1.5f) gives 1.5.
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void SqliteKeyValueStore::Set(const std::string& key, PrefValue value) {
    Unsettle();
    // An equal value is not written again, but the types must match too: int 1 replaces float 1.
    if (const auto found = _values.find(key); found == _values.end() || found->second != value) {
        _unsaved[key] = _values[key] = std::move(value);
    }
}

bool SqliteKeyValueStore::HasKey(const std::string& key) const {
    return _values.contains(key);
}

std::string SqliteKeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

int SqliteKeyValueStore::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}

float SqliteKeyValueStore::GetFloat(const std::string& key, float fallback) const {
    return Get(key, fallback);
}

void SqliteKeyValueStore::SetString(const std::string& key, std::string value) {
    Set(key, std::move(value));
}

void SqliteKeyValueStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void SqliteKeyValueStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void SqliteKeyValueStore::DeleteKey(const std::string& key) {
    Unsettle();
    if (_values.erase(key) > 0) {
        _unsaved[key] = std::nullopt;
    }
}

void SqliteKeyValueStore::DeleteAll() {
    // Walks a copy, because DeleteKey erases from _values and still uses the key afterwards.
    for (const auto& [key, value] : Prefs(_values)) {
        DeleteKey(key);
    }
}

void SqliteKeyValueStore::Flush() {
    // Waits for the commit under way, whose changes return to _unsaved if it failed and so are
    // tried again here.
    FinishCommit();
    if (_unsaved.empty()) {
        return;
    }
    try {
        _database->Write(_unsaved);
    } catch (const DatabaseError& error) {
        // _unsaved is still whole at this point, so a later commit or Flush can write it.
        throw DatabaseError(fmt::format("The game could not be saved: {}", error.what()));
    }
    _unsaved.clear();
    _failureReported = false;
}

void SqliteKeyValueStore::EndFrame(bool workersRan) {
    if (_commit.valid() && _commit.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        FinishCommit();
    }
    // A write in frame 10 leaves the count at 0 when that frame ends, and it reaches 3 at the end
    // of frame 13.
    _quietFrames =
        std::exchange(_disturbed, false) || workersRan ? 0 : std::min(_quietFrames + 1, QuietFrames);
    _framesUntilRetry = std::max(_framesUntilRetry - 1, 0);
    if (IsSettled() && !_unsaved.empty() && !_commit.valid() && _framesUntilRetry == 0) {
        BeginCommit();
    }
}

void SqliteKeyValueStore::BeginCommit() {
    _committing = std::exchange(_unsaved, {});
    // Without launch::async the task could be deferred, and the poll in EndFrame would never find
    // it ready.
    _commit = std::async(std::launch::async, [this] { _database->Write(_committing); });
}

void SqliteKeyValueStore::FinishCommit() {
    if (!_commit.valid()) {
        return;
    }
    try {
        // Waits if need be, rethrows what Write threw, and leaves _commit invalid, which allows
        // the next commit.
        _commit.get();
        _failureReported = false;
    } catch (const std::exception& error) {
        _unsaved.merge(_committing);  // a key written again since keeps its newer value
        _framesUntilRetry = RetryFrames;
        if (!std::exchange(_failureReported, true)) {
            engine::Log::Error(
                fmt::format("The game could not be saved, and will keep trying: {}", error.what()));
        }
    }
    // After a failed commit this drops the older values that merge left behind.
    _committing.clear();
}

}  // namespace platform
