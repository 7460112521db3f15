#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/SingleComponent.h"
#include "Game/Common/LoggerSystem/LogOutput.h"

namespace common {

class LoggerConfig;

/// Who a log line is from: a text, an object (`this`) or nobody.
class LogSource {
public:
    LogSource(std::nullptr_t) {}
    LogSource(const char* name) : _name(name) {}

    template <class T>
    LogSource(const T* sender) : _type(sender ? &typeid(*sender) : nullptr) {}

    std::string Name() const { return _type ? engine::ShortTypeName(*_type) : std::string(_name); }

private:
    std::string_view _name = "Unknown";
    const std::type_info* _type = nullptr;
};

/// The way the game reports. The static operations work without a logger object; game events go through the
/// one object to its outputs. Warnings, errors and exceptions reach crash reports through
/// `boot::CrashReportObject`.
class Logger final : public engine::SingleComponent<Logger> {
public:
    /// Prints only when forced or in development mode.
    static void LogDebug(const LogSource& source, std::string_view message, bool force = false);
    static void LogWarning(const LogSource& source, std::string_view message);
    static void LogError(const LogSource& source, std::string_view message);
    /// `engine::Guarded` does the same for whatever it catches.
    static void LogException(const std::exception& error) { engine::Log::Exception(error); }

    static std::string GetFormattedMessage(const LogSource& source, std::string_view message);
    static bool IsExist() { return static_cast<bool>(Instance()); }

    /// Hands the event to the logger, if there is one.
    static void Send(const IGameEvent& gameEvent);

    /// An output's error is logged, and the outputs after it miss this one call.
    void LogGameEvent(const IGameEvent& gameEvent);
    void Log(const std::string& message);

    void AddOutput(std::unique_ptr<ILogOutput> output) { _logOutputs.push_back(std::move(output)); }
    bool IsDevelopment() const { return false; }

private:
    void WhenInstanceCreated() override { Initialize(); }
    void WhenFocusChanged(bool hasFocus) override;
    void WhenQuitting() override;
    void Initialize();

    engine::Ref<LoggerConfig> loggerConfig;
    std::vector<std::unique_ptr<ILogOutput>> _logOutputs;

    ENGINE_FIELDS(Logger, loggerConfig)
};

}  // namespace common
