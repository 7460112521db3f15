/*
 * Brings up crash reporting in steps. Creation starts a dependency check, whose callback opens the
 * service, subscribes to the engine's log and starts a routine that sets the user id. From then on
 * Forward sorts log entries by level.
 */
#include "Game/Boot/Analytics/CrashReportObject.h"

#include "Engine/Assets/Register.h"
#include "Engine/Services/ICrashReportService.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace boot {

ENGINE_REGISTER(CrashReportObject)

engine::ICrashReportService* CrashReportObject::App() const {
    return _isStarted ? &engine::Service<engine::ICrashReportService>() : nullptr;
}

void CrashReportObject::WhenInstanceCreated() {
    engine::Service<engine::ICrashReportService>().CheckAndFixDependencies(
        {this, &CrashReportObject::OnDependenciesChecked});
}

void CrashReportObject::OnDependenciesChecked(const std::optional<std::string>& lack) {
    // A value here means failure: the flag stays false and App keeps returning null.
    if (lack) {
        common::Logger::LogError(this, "Could not resolve the crash-report dependencies: " + *lack);
        return;
    }
    // Must come before the calls below, since App returns null until it is set and Forward uses
    // App without a test.
    _isStarted = true;
    App()->ReportUncaughtExceptionsAsFatal(true);
    engine::Log::Written().Subscribe(this, &CrashReportObject::Forward);
    common::Logger::LogDebug(this, "Crash reports have started.");
    Start(SetUserIdWhenLoaded());
}

engine::Routine CrashReportObject::SetUserIdWhenLoaded() {
    // The player data may be ready later than the service, so the id waits for it.
    co_await engine::Until([] { return GameDataService::Instance().IsInitialized(); });
    App()->SetUserId(GameDataService::Instance().Player().Id());
}

void CrashReportObject::Forward(const engine::LogEntry& entry) const {
    if (entry.level == engine::LogLevel::Exception) {
        App()->RecordException(entry.text);
    } else if (entry.level != engine::LogLevel::Info) {
        App()->Log(entry.text);
    }
}

}  // namespace boot
