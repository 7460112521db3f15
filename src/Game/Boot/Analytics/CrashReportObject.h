#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Scene/SingleComponent.h"

namespace engine {
class ICrashReportService;
}

namespace boot {

/// Starts the crash-report service. From then on logged warnings and errors become its log entries, and
/// logged exceptions its non-fatal reports.
class CrashReportObject final : public engine::SingleComponent<CrashReportObject> {
public:
    /// Null until the service has started, and for good if it could not.
    engine::ICrashReportService* App() const;

private:
    void WhenInstanceCreated() override;
    void OnDependenciesChecked(const std::optional<std::string>& lack);
    engine::Routine SetUserIdWhenLoaded();
    void Forward(const engine::LogEntry& entry) const;

    bool _isStarted = false;
};

}  // namespace boot
