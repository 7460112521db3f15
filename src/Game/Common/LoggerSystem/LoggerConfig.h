#pragma once

#include "Engine/Assets/Asset.h"

namespace common {

/// Which outputs the logger is meant to have.
class LoggerConfig final : public engine::Asset {
public:
    bool AnalyticsOutput() const { return true; }

    bool consoleOutput = false;

    ENGINE_FIELDS(LoggerConfig, consoleOutput)
};

}  // namespace common
