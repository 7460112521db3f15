#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Assets/Reader.h"
#include "Engine/Routines/Routine.h"
#include "Game/Boot/GameData/Records/IPrototype.h"

namespace boot {

class DataPersister;

/// The base of every saved record. A record's field list is its stored format: names, order and defaults
/// must stay as they are, and an empty optional is left out of the text.
class UpdatableData {
public:
    virtual ~UpdatableData() = default;

    virtual std::string GetKey() const = 0;
    virtual std::string ToJsonText() const = 0;
    /// Throws when a record that was just read is of no use to the game.
    virtual void Validate() const {}

    void SetDataPersister(std::shared_ptr<DataPersister> persister) { _persister = std::move(persister); }

    /// The stored values that the reading could not take as they stood, until the repairs take them.
    void SetReadFaults(std::vector<engine::ReadFault> faults) { _readFaults = std::move(faults); }
    std::vector<engine::ReadFault> TakeReadFaults() { return std::exchange(_readFaults, {}); }

    /// Takes a copy now, and returns the routine that stores it.
    engine::Routine SaveRoutine() const;
    /// Stores the record at once, on this thread.
    void SaveSync() const;

private:
    virtual std::shared_ptr<const UpdatableData> Snapshot() const = 0;

    std::shared_ptr<DataPersister> _persister;
    std::vector<engine::ReadFault> _readFaults;
};

/// Implements `UpdatableData` for a record `T` with a `Key` and a field list. A new record is also listed in
/// UpdatableData.cpp, which keeps the JSON code out of the headers.
template <class T>
class SavedRecord : public UpdatableData, public IPrototype<T> {
public:
    std::string GetKey() const final { return T::Key; }
    std::string ToJsonText() const final;

private:
    std::shared_ptr<const UpdatableData> Snapshot() const final {
        return std::make_shared<T>(this->DeepCopy());
    }
};

}  // namespace boot
