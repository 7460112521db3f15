/*
 * Writes log lines and exceptions to a crash file, one JSON object per entry. Exceptions seen in
 * the engine's log wait in `_uncaught`; recording one explicitly takes it off that list, and
 * whatever is left is reported after drawing or on stopping.
 */
#include "Platform/LocalServices/LocalCrashReports.h"

#include <utility>

#include "Engine/Core/Checked.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Time.h"
#include "Engine/Routines/Workers.h"
#include "Engine/Runtime.h"
#include "Platform/LocalServices/ServiceFaults.h"

namespace platform {

LocalCrashReports::LocalCrashReports(const std::filesystem::path& folder) : _file(folder / FileName) {
    engine::Log::Written().Subscribe(this, &LocalCrashReports::OnLogged);
    engine::FrameLoop::On(engine::Phase::Drawing).Subscribe(this, &LocalCrashReports::ReportUncaught);
    // Stopping also flushes the list, for exceptions logged after the last Drawing phase.
    engine::Single<engine::Lifecycle>().stopped.Subscribe(this, &LocalCrashReports::ReportUncaught);
}

void LocalCrashReports::CheckAndFixDependencies(engine::Reply<std::optional<std::string>> onChecked) {
    engine::PostToMainThread([onChecked] {
        const bool fails = engine::Single<ServiceFaults>().Fails(ServiceStep::CrashReportCheck);
        onChecked.Send(fails ? std::optional<std::string>("Unavailable") : std::nullopt);
    });
}

void LocalCrashReports::Log(const std::string& line) {
    Report("log", line);
}

void LocalCrashReports::RecordException(const std::string& text) {
    // Without this the same exception would be written twice, here and again by ReportUncaught.
    // One call takes off one entry, so of two equal texts the other still waits.
    engine::RemoveFirst(_uncaught, text);
    Report("non_fatal", text);
}

void LocalCrashReports::ReportUncaught() {
    // The list is emptied before the loop, so an exception logged meanwhile joins a fresh list and
    // cannot disturb the iteration.
    for (const std::string& text : std::exchange(_uncaught, {})) {
        // The flag is read now, not when the exception was logged, so a change within the frame
        // applies to those already waiting.
        Report(_uncaughtIsFatal ? "fatal" : "non_fatal", text);
    }
}

void LocalCrashReports::OnLogged(const engine::LogEntry& entry) {
    if (entry.level == engine::LogLevel::Exception) {
        _uncaught.push_back(entry.text);
    }
}

void LocalCrashReports::Report(const char* type, const std::string& text) const {
    const engine::Json::Members fields{
        {"time", engine::Time::UtcNowMs()}, {"type", type}, {"user", _userId}, {"text", text}};
    // A failure is not logged: the log is what feeds this file.
    _file.Append({engine::Json(fields).Dump()});
}

}  // namespace platform
