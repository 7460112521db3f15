#pragma once

#include "Engine/Core/Object.h"

namespace platform {

/// Prints the engine log to the standard error stream for as long as it lives.
class ConsoleLog final : public engine::Object {
public:
    ConsoleLog();
};

}  // namespace platform
