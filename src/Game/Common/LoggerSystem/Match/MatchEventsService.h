#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Routines/Workers.h"
#include "Game/Common/LoggerSystem/Match/MatchEvents.h"

namespace common {

/// Keeps match recordings and reports as files in the data folder, for developers. A task ends with the error
/// of a file that cannot be read or written.
class MatchEventsService {
public:
    static constexpr const char* MatchResultsDirectory = "Resources/MatchResults";
    static constexpr const char* ReportDirectory = "Resources/Reports";

    std::string GetDirectoryPath(const std::string& directory) const;
    std::string GetFilePath(const std::string& directory, const std::string& fileName) const;

    /// Skips empty files. Fails when the folder is missing or any recording is damaged.
    engine::Task<std::vector<MatchEvents>> LoadAll() const;
    /// Gives nothing for a missing file.
    engine::Task<std::optional<std::string>> LoadJson(std::string filePath) const;

    /// Nobody waits for this one, so its error is logged.
    void SaveReport(const std::string& fileName, std::string text) const;
    engine::Task<void> SaveToFile(std::string filePath, std::string text,
                                  std::function<void(const engine::Task<void>&)> then = {}) const;
    /// Recordings are not written: this logs a not-implemented error.
    void Save(const MatchEvents& matchEvents) const;

    /// Deletes every recording; throws when their folder is missing.
    void Clear() const;
    void RemoveFile(const std::string& filePath) const;
};

}  // namespace common
