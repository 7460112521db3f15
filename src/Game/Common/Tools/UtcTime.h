#pragma once

#include <chrono>

#include "Engine/Assets/Fields.h"

namespace common {

/// A moment by the calendar. In JSON it reads "2026-01-05T12:00:00.000Z".
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

UtcTime UtcNow();

}  // namespace common

namespace engine {

class Json;

template <>
struct Codec<common::UtcTime> {
    static void Read(const Reader& reader, common::UtcTime& time);
    static Json Write(common::UtcTime time);
};

}  // namespace engine
