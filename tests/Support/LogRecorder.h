#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Log.h"

namespace support {

/// Collects what is logged, so that a test can claim the errors it expects and fail on the rest.
class LogRecorder final : public engine::Object {
public:
    /// Starts listening to the engine that is running now.
    void Listen();

    /// Every entry so far, of any level.
    const std::vector<engine::LogEntry>& Entries() const { return _entries; }
    /// Frees their memory. The unclaimed errors stay.
    void ForgetEntries() { _entries = std::vector<engine::LogEntry>(); }

    /// Claims the errors and exceptions that contain `text`, and tells how many there were.
    int TakeErrors(std::string_view text);
    const std::vector<std::string>& UnclaimedErrors() const { return _errors; }

private:
    std::vector<engine::LogEntry> _entries;
    std::vector<std::string> _errors;
};

}  // namespace support
