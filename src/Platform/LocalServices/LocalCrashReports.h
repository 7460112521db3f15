#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Services/ICrashReportService.h"
#include "Platform/LocalServices/JsonLinesFile.h"

namespace platform {

/// Crash reports that stay on the device, as lines of `crashes.jsonl` in the data folder. Each has `time`
/// (UTC milliseconds), `type` (`log`, `non_fatal` or `fatal`), `user` and `text`.
class LocalCrashReports final : public engine::ICrashReportService, public engine::Object {
public:
    static constexpr const char* FileName = "crashes.jsonl";

    explicit LocalCrashReports(const std::filesystem::path& folder);

    void CheckAndFixDependencies(engine::Reply<std::optional<std::string>> onChecked) override;
    void ReportUncaughtExceptionsAsFatal(bool fatal) override { _uncaughtIsFatal = fatal; }
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void Log(const std::string& line) override;
    void RecordException(const std::string& text) override;

    /// Reports the logged exceptions that nobody has recorded. Runs at the end of every frame.
    void ReportUncaught();

private:
    void OnLogged(const engine::LogEntry& entry);
    void Report(const char* type, const std::string& text) const;

    JsonLinesFile _file;
    std::string _userId;
    std::vector<std::string> _uncaught;
    bool _uncaughtIsFatal = false;
};

}  // namespace platform
