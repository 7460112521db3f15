#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Assets/DequeCodec.h"
#include "Engine/Routines/Routine.h"

namespace boot {

class UpdatableData;

/// Loads and saves records and reads the shipped tables, with the JSON work on the worker thread.
class DataPersister : public engine::Object {
public:
    /// Gives the callback the stored record, or none: in the same frame when nothing is stored, and after
    /// logging the error and setting the text aside when it cannot be read. A value in it that cannot be
    /// read fails only itself: the record carries it as a read fault, for the repairs, and a copy of the
    /// text is kept aside.
    template <class T>
    engine::Routine LoadFromPrefsRoutine(std::string key, std::function<void(std::optional<T>)> callback) {
        const auto record = std::make_shared<std::optional<T>>();
        co_await ReadRecord(key, [record](std::string_view text, std::string_view source) {
            const engine::Json json = engine::Json::Parse(text, source);
            std::vector<engine::ReadFault> faults;
            T data = engine::Read<T>(engine::Reader(json, source, engine::ReadMode::Lenient, faults));
            data.Validate();
            const bool isWhole = std::ranges::all_of(faults, [](const engine::ReadFault& fault) {
                return fault.kind == engine::ReadFault::Kind::Unstated;
            });
            data.SetReadFaults(std::move(faults));
            *record = std::move(data);
            return isWhole;
        });
        callback(std::move(*record));
    }

    /// Gives the callback the table of that name; throws when it is missing or malformed.
    template <class T>
    engine::Routine LoadTextAssetRoutine(std::string fileName, std::function<void(T)> callback) {
        const auto table = std::make_shared<T>();
        co_await ReadTable(fileName, [table](std::string_view text, std::string_view source) {
            *table = engine::FromJsonText<T>(text, source, engine::ReadMode::Strict);
            return true;
        });
        callback(std::move(*table));
    }

    /// Writes a copy that nobody changes any more. A started write finishes even if the routine is stopped,
    /// and of overlapping saves of a record the one begun last stays.
    virtual engine::Routine SaveToPrefsRoutine(std::shared_ptr<const UpdatableData> copy) = 0;
    /// Writes the record at once, on this thread.
    virtual void SaveToPrefs(const UpdatableData& data) = 0;

protected:
    /// Runs on the worker thread, and throws for a text that it cannot use. False when it used the text
    /// only in part.
    using Parser = std::function<bool(std::string_view text, std::string_view source)>;

    virtual engine::Routine ReadRecord(std::string key, Parser parse) = 0;
    virtual engine::Routine ReadTable(std::string fileName, Parser parse) = 0;
};

}  // namespace boot
