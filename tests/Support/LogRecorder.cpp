/*
 * Copies each log entry as it is written, and keeps the text of errors and worse in a second list
 * that TakeErrors empties bit by bit.
 */
#include "Support/LogRecorder.h"

namespace support {

void LogRecorder::Listen() {
    engine::Log::Written().Subscribe(this, [this](const engine::LogEntry& entry) {
        _entries.push_back(entry);
        if (entry.level >= engine::LogLevel::Error) {
            _errors.push_back(entry.text);
        }
    });
}

int LogRecorder::TakeErrors(std::string_view text) {
    const auto matches = [text](const std::string& error) { return error.find(text) != std::string::npos; };
    // Matches are removed, so asking again counts only newer errors. An empty `text` matches them
    // all.
    return static_cast<int>(std::erase_if(_errors, matches));
}

}  // namespace support
