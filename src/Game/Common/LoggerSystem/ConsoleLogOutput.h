#pragma once

#include "Game/Common/LoggerSystem/LogOutput.h"

namespace common {

/// Writes lines to the engine log, and names each game event in a debug line.
class ConsoleLogOutput final : public ILogOutput {
public:
    void Log(const std::string& message) override;
    void LogGameEvent(const IGameEvent& gameEvent) override;
};

}  // namespace common
