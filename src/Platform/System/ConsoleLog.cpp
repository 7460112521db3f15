/*
 * Prints log entries as a label and the text, such as "error: disk full".
 */
#include "Platform/System/ConsoleLog.h"

#include <cstdio>

#include "Engine/Core/Log.h"

namespace platform {

ConsoleLog::ConsoleLog() {
    engine::Log::Written().Subscribe(this, [](const engine::LogEntry& entry) {
        // The level's number is the index, so the labels must keep the order of its enum.
        constexpr const char* Labels[] = {"info", "warning", "error", "exception"};
        std::fprintf(stderr, "%s: %s\n", Labels[static_cast<int>(entry.level)], entry.text.c_str());
    });
}

}  // namespace platform
