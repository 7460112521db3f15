/*
 * Turns each log call into an entry and raises it to the listeners of one shared event. All
 * entries pass through `Write`, whose flag lives beside the event, so what a listener logs goes to
 * stderr.
 */
#include "Engine/Core/Log.h"

#include <cstdio>

#include "Engine/Core/Registry.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Core/TypeName.h"

namespace engine {
namespace {

struct LogState {
    Event<LogEntry> written;
    bool isWriting = false;
};

void Write(const LogEntry& entry) {
    LogState& state = Single<LogState>();
    if (state.isWriting) {
        // A listener failed; telling the listeners about that might never end.
        std::fprintf(stderr, "%s\n", entry.text.c_str());
        return;
    }
    state.isWriting = true;
    // Resets the flag when the scope ends, also by an exception; left set, it would send later
    // entries to stderr.
    const ScopeExit done([&] { state.isWriting = false; });
    state.written.RaiseGuarded(entry);
}

}  // namespace

void Log::Info(std::string text) {
    Write({LogLevel::Info, std::move(text)});
}

void Log::Warning(std::string text) {
    Write({LogLevel::Warning, std::move(text)});
}

void Log::Error(std::string text) {
    Write({LogLevel::Error, std::move(text)});
}

void Log::Exception(const std::exception& error) {
    Write({LogLevel::Exception, ShortTypeName(typeid(error)) + ": " + error.what()});
}

Event<LogEntry>& Log::Written() {
    return Single<LogState>().written;
}

}  // namespace engine
