#pragma once

#include <string>

namespace common {

/// One thing that happened in the game, as analytics wants to hear of it.
class IGameEvent {
public:
    virtual ~IGameEvent() = default;
};

/// A place where the logger sends plain lines and game events.
class ILogOutput {
public:
    virtual ~ILogOutput() = default;

    virtual void Log(const std::string& message) = 0;
    virtual void LogGameEvent(const IGameEvent& gameEvent) = 0;
};

}  // namespace common
