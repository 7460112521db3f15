/*
 * Saves records as JSON text in the key-value store and reads them back, with parsing and the JSON
 * work of `SaveToPrefsRoutine` done on a worker. Both ways of saving take the next number from
 * `_savesBegun` and end in `Write`, which uses that number to refuse a text older than the stored
 * one. A text that fails to load, in whole or in part, is first copied to a backup key.
 */
#include "Game/Boot/GameData/Storage/KeyValueDataPersister.h"

#include "Engine/Assets/Files.h"
#include "Engine/Routines/Workers.h"
#include "Engine/Services/IKeyValueStore.h"
#include "Game/Boot/GameData/Records/UpdatableData.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace boot {
namespace {

// One flag reached through `engine::Single`, so the static `DeleteAllAndStopSaving` can stop saves
// without having a persister at hand.
struct Saving {
    bool isStopped = false;
};

engine::IKeyValueStore& Store() {
    return engine::Service<engine::IKeyValueStore>();
}

/// Keeps the text under the first free backup key.
void KeepCopy(const std::string& storedKey, std::string text) {
    std::string backupKey;
    int number = 0;
    // The number goes up before each test: with "_unreadable_1" taken, the copy goes to
    // "_unreadable_2" and the earlier one is kept.
    do {
        backupKey = storedKey + "_unreadable_" + std::to_string(++number);
    } while (Store().HasKey(backupKey));
    Store().SetString(backupKey, std::move(text));
}

// Copies before it deletes, so the text is still under its old key if the copying throws.
void SetAside(const std::string& storedKey, std::string text) {
    KeepCopy(storedKey, std::move(text));
    Store().DeleteKey(storedKey);
}

}  // namespace

void KeyValueDataPersister::SavePrefs() {
    engine::Guarded([] { Store().Flush(); });
}

void KeyValueDataPersister::DeleteAllAndStopSaving() {
    // Set before the store is emptied, so that a later `Write` cannot put a record back.
    engine::Single<Saving>().isStopped = true;
    Store().DeleteAll();
    SavePrefs();
}

// Key "player" with version "3" gives "player_3", so a record saved under another version is not
// found.
std::string KeyValueDataPersister::GetKeyWithDatabaseVersion(const std::string& tableKey) const {
    return tableKey + "_" + _databaseVersion;
}

engine::Routine KeyValueDataPersister::SaveToPrefsRoutine(std::shared_ptr<const UpdatableData> copy) {
    const std::string storedKey = GetKeyWithDatabaseVersion(copy->GetKey());
    // The task does the write, and not this routine, which may be stopped with its host.
    const auto write = [self = engine::Shared(this), storedKey,
                        saveNumber = ++_savesBegun](const engine::Task<std::string>& task) {
        self->Write(storedKey, task.Result(), saveNumber);
        common::Logger::LogDebug(self.get(), "Save complete: " + storedKey);
    };
    co_await engine::RunOnWorker([copy] { return copy->ToJsonText(); }, write);
}

void KeyValueDataPersister::SaveToPrefs(const UpdatableData& data) {
    Write(GetKeyWithDatabaseVersion(data.GetKey()), data.ToJsonText(), ++_savesBegun);
}

engine::Routine KeyValueDataPersister::ReadRecord(std::string key, Parser parse) {
    const std::string storedKey = GetKeyWithDatabaseVersion(key);
    // A record that was never saved is no error: `parse` is not called.
    if (!Store().HasKey(storedKey)) {
        co_return;
    }
    const std::string text = Store().GetString(storedKey);
    try {
        // Thrown into the catch below, so that an empty text is logged and set aside like one that
        // fails to parse.
        if (text.empty()) {
            throw engine::ArgumentNullError(storedKey, "The store holds no text for this record.");
        }
        const bool isWhole =
            co_await engine::RunOnWorker([parse, text, storedKey] { return parse(text, storedKey); });
        if (!isWhole) {
            // The values that it could not read are mended, and the record saved without them.
            KeepCopy(storedKey, text);
        }
        common::Logger::LogDebug(this, "Load complete: " + storedKey);
    } catch (const std::exception& error) {
        common::Logger::LogException(error);
        SetAside(storedKey, text);
    }
}

// Catches nothing itself, unlike `ReadRecord`, and makes no backup, since a table comes from a
// file and not from the store.
engine::Routine KeyValueDataPersister::ReadTable(std::string fileName, Parser parse) {
    const engine::IFiles& files = engine::Service<engine::IFiles>();
    const std::string path = "tables/" + fileName + ".json";
    co_await engine::RunOnWorker([&files, parse, path] { parse(files.Read(path), path); });
}

void KeyValueDataPersister::Write(const std::string& storedKey, std::string text, int64_t saveNumber) {
    // A new key starts at 0, below the first save number, 1. If save 2 of a key is stored before
    // save 1 arrives, 1 > 2 fails and the older text is dropped.
    int64_t& storedNumber = _storedSaveNumbers[storedKey];
    if (saveNumber > storedNumber && !engine::Single<Saving>().isStopped) {
        storedNumber = saveNumber;
        Store().SetString(storedKey, std::move(text));
    }
}

}  // namespace boot
