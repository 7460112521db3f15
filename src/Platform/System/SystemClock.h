/*
 * Reads the system's calendar time as whole milliseconds since the Unix epoch, so 1.9 ms counts as
 * 1; it can jump when the device's time is set.
 */
#pragma once

#include <chrono>

#include "Engine/Core/Clock.h"

namespace platform {

/// The device's own calendar clock.
class SystemClock final : public engine::IClock {
public:
    int64_t UtcNowMs() const override {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    }
};

}  // namespace platform
