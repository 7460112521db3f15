/*
 * Puts the source in front of plain lines and hands them to the engine's log, while game events
 * travel through the one Logger object to its outputs. Creating that object runs Initialize, which
 * adds the analytics output if the config asks for it, so events sent earlier are dropped. Focus
 * changes and quitting become game events on the same path.
 */
#include "Game/Common/LoggerSystem/Logger.h"

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Game/Common/LoggerSystem/AnalyticsLogOutput.h"
#include "Game/Common/LoggerSystem/Events/NavigationEvents.h"
#include "Game/Common/LoggerSystem/LoggerConfig.h"

namespace common {

ENGINE_REGISTER(Logger)
ENGINE_REGISTER(LoggerConfig)

void Logger::LogDebug(const LogSource& source, std::string_view message, bool force) {
    // The existence test must come first, as Instance() may be empty. IsDevelopment returns false,
    // so only forced lines get through.
    if (force || (IsExist() && Instance()->IsDevelopment())) {
        engine::Log::Info(GetFormattedMessage(source, message));
    }
}

void Logger::LogWarning(const LogSource& source, std::string_view message) {
    engine::Log::Warning(GetFormattedMessage(source, message));
}

void Logger::LogError(const LogSource& source, std::string_view message) {
    engine::Log::Error(GetFormattedMessage(source, message));
}

std::string Logger::GetFormattedMessage(const LogSource& source, std::string_view message) {
    // Source "Shop" and message "Opened" give "[Shop] Opened".
    return fmt::format("[{}] {}", source.Name(), message);
}

void Logger::Send(const IGameEvent& gameEvent) {
    if (IsExist()) {
        Instance()->LogGameEvent(gameEvent);
    }
}

void Logger::LogGameEvent(const IGameEvent& gameEvent) {
    engine::Guarded([&] {
        for (const auto& output : _logOutputs) {
            output->LogGameEvent(gameEvent);
        }
    });
}

void Logger::Log(const std::string& message) {
    engine::Guarded([&] {
        for (const auto& output : _logOutputs) {
            output->Log(message);
        }
    });
}

void Logger::WhenFocusChanged(bool hasFocus) {
    LogGameEvent(ApplicationFocusEvent(hasFocus));
}

void Logger::WhenQuitting() {
    LogGameEvent(ApplicationQuitEvent());
}

void Logger::Initialize() {
    if (loggerConfig->AnalyticsOutput()) {
        AddOutput(std::make_unique<AnalyticsLogOutput>());
    }
}

}  // namespace common
