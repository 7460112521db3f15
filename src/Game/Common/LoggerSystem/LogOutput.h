#pragma once

#include <string>

#include "Game/Common/LoggerSystem/GameEvent.h"

namespace common {

/// A place where the logger sends plain lines and game events.
class ILogOutput {
public:
    virtual ~ILogOutput() = default;

    virtual void Log(const std::string& message) = 0;
    virtual void LogGameEvent(const IGameEvent& gameEvent) = 0;
};

}  // namespace common
