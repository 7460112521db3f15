#pragma once

#include "Engine/Routines/Routine.h"

namespace boot {

class GameDataService;

/// The base of the models, each of which guards one saved record. A model never saves by itself: change it,
/// then run `ApplyChanges`. Its counters stop at the limits of `int`.
template <class Record>
class RecordModel : public engine::Object {
public:
    explicit RecordModel(Record data) : _data(std::move(data)) {}
    RecordModel(const RecordModel&) = delete;
    RecordModel& operator=(const RecordModel&) = delete;

    /// Saves the record as it is when the routine starts. From then on the write finishes even if the
    /// routine is stopped.
    engine::Routine ApplyChanges() { co_await _data.SaveRoutine(); }

protected:
    Record _data;

private:
    // Which mends the values of a record that has just been read.
    friend class GameDataService;
};

}  // namespace boot
