#pragma once

#include <string>

#include "Engine/Core/Registry.h"
#include "Engine/Services/IAnalyticsService.h"
#include "Engine/Services/IDataFolder.h"

namespace support {

/// The text of a file in the running game's data folder, or "".
inline std::string DataFile(const std::string& name) {
    return engine::Service<engine::IDataFolder>().Read(name).value_or("");
}

/// Everything the running game has reported to analytics, as JSON lines.
inline std::string AnalyticsSoFar() {
    engine::Service<engine::IAnalyticsService>().SendBufferedEvents();
    return DataFile("analytics.jsonl");
}

}  // namespace support
