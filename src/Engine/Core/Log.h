#pragma once

#include <exception>
#include <string>
#include <utility>

#include "Engine/Core/Event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string text;  // of an exception: "<error type>: <message>"
};

/// The engine log. It only announces entries; the console, the tests and crash reports listen.
/// Main thread only.
class Log {
public:
    static void Info(std::string text);
    static void Warning(std::string text);
    static void Error(std::string text);
    static void Exception(const std::exception& error);

    static Event<LogEntry>& Written();
};

/// Runs `work`, and logs an error instead of passing it on. Tells whether the work ran to its end.
template <class Work>
bool Guarded(Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error);
        return false;
    }
}

/// Returns what `work` returns; logs an error and returns `fallback` instead.
template <class Work>
std::invoke_result_t<Work> GuardedOr(std::invoke_result_t<Work> fallback, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        Log::Exception(error);
        return fallback;
    }
}

}  // namespace engine
