#pragma once

#include <optional>
#include <string>

#include "Engine/Services/Reply.h"

namespace engine {

/// The crash-report service. Reporting never throws. Main thread only.
class ICrashReportService {
public:
    virtual ~ICrashReportService() = default;

    /// Replies on a later frame: with nothing when the service can be used, else with what it lacks.
    virtual void CheckAndFixDependencies(Reply<std::optional<std::string>> onChecked) = 0;

    /// Whether an uncaught exception counts as fatal: one that reaches the engine log without being passed
    /// to `RecordException` in the same frame. Off at first.
    virtual void ReportUncaughtExceptionsAsFatal(bool fatal) = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    virtual void Log(const std::string& line) = 0;
    /// A non-fatal report of an exception, as the engine log words it.
    virtual void RecordException(const std::string& text) = 0;
};

}  // namespace engine
