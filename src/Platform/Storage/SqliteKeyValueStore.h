#pragma once

#include <filesystem>
#include <future>
#include <optional>

#include "Engine/Services/IKeyValueStore.h"
#include "Platform/Storage/FolderLock.h"
#include "Platform/Storage/PrefsDatabase.h"

namespace platform {

/// The key-value store: a map in memory over `prefs.db` in the data folder.
///
/// It commits by itself, on another thread, once the game has *settled*: no write has come and no worker
/// task has run for `QuietFrames` frames. The game saves the records of one action one after another, each
/// through a worker task, so by then all of them are in.
class SqliteKeyValueStore final : public engine::IKeyValueStore {
public:
    static constexpr int QuietFrames = 3;
    /// The pause after a failed commit.
    static constexpr int RetryFrames = 120;

    /// Throws when another copy of the game uses the folder or the file cannot be read. A damaged file is
    /// renamed to `prefs.db.damaged-N`, and the store starts empty.
    explicit SqliteKeyValueStore(const std::filesystem::path& folder);

    bool HasKey(const std::string& key) const override;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const override;
    int GetInt(const std::string& key, int fallback = 0) const override;
    float GetFloat(const std::string& key, float fallback = 0) const override;
    void SetString(const std::string& key, std::string value) override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Flush() override;

    /// Call once a frame, saying whether a worker task ran during it.
    void EndFrame(bool workersRan);
    /// Starts the count of quiet frames again, for an event that may set off saves of its own.
    void Unsettle() { _disturbed = true; }
    bool IsSettled() const { return !_disturbed && _quietFrames >= QuietFrames; }
    /// Whether the disk holds every write so far.
    bool IsSaved() const { return _unsaved.empty() && !_commit.valid(); }

private:
    template <class T>
    T Get(const std::string& key, T fallback) const;
    void Set(const std::string& key, PrefValue value);
    void Load(const std::filesystem::path& file);
    void BeginCommit();
    void FinishCommit();

    FolderLock _lock;
    std::optional<PrefsDatabase> _database;
    Prefs _values;
    PrefChanges _unsaved;
    PrefChanges _committing;
    bool _disturbed = false;  // in this frame
    int _quietFrames = 0;
    int _framesUntilRetry = 0;
    bool _failureReported = false;
    std::future<void> _commit;  // last, so that it is waited for before what it uses goes
};

}  // namespace platform
