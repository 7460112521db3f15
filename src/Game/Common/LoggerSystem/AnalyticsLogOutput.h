#pragma once

#include "Game/Common/LoggerSystem/LogOutput.h"

namespace common {

/// Sends game events to the analytics service. Those that come before it has started are dropped.
class AnalyticsLogOutput final : public ILogOutput {
public:
    void Log(const std::string& /*message*/) override {}
    void LogGameEvent(const IGameEvent& gameEvent) override;
};

}  // namespace common
