#pragma once

#include <cstdint>
#include <unordered_map>

#include "Game/Boot/GameData/Storage/DataPersister.h"

namespace boot {

/// Keeps each record as one JSON text in the key-value store, and reads the tables from "tables/".
/// An unreadable text moves to its key plus "_unreadable_1", or the next free number. A text read only in
/// part stays, and a copy of it goes there.
class KeyValueDataPersister final : public DataPersister {
public:
    explicit KeyValueDataPersister(std::string databaseVersion)
        : _databaseVersion(std::move(databaseVersion)) {}

    /// Puts the store on the disk now. A failure is only logged.
    static void SavePrefs();
    /// Empties the store, also on the disk, for a game that is about to quit. No record is written from then
    /// on, not even by a save that is already under way.
    static void DeleteAllAndStopSaving();

    std::string GetKeyWithDatabaseVersion(const std::string& tableKey) const;

    engine::Routine SaveToPrefsRoutine(std::shared_ptr<const UpdatableData> copy) override;
    void SaveToPrefs(const UpdatableData& data) override;

private:
    engine::Routine ReadRecord(std::string key, Parser parse) override;
    engine::Routine ReadTable(std::string fileName, Parser parse) override;
    void Write(const std::string& storedKey, std::string text, int64_t saveNumber);

    std::string _databaseVersion;
    int64_t _savesBegun = 0;
    std::unordered_map<std::string, int64_t> _storedSaveNumbers;
};

}  // namespace boot
