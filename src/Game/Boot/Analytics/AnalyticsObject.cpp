/*
 * Starts the analytics service and handles the remote settings that come back through it.
 * Initialize moves the state from Idle to Starting, and the service's started event, heard while
 * this object is enabled, moves it to Started. The callbacks handed over at the start log each
 * stage, and a successful change is applied to the remote config.
 */
#include "Game/Boot/Analytics/AnalyticsObject.h"

#include "Engine/Assets/Register.h"
#include "Engine/Services/IAnalyticsService.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/RemoteConfigs/AppSettingsConfig.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Common/LoggerSystem/LoggerConfig.h"

namespace boot {

using common::Logger;
using engine::RemoteConfigResult;

ENGINE_REGISTER(AnalyticsObject)

void AnalyticsObject::WhenEnabled() {
    engine::Service<engine::IAnalyticsService>().started.SubscribeWhileEnabled(this, [this] {
        _state = State::Started;
        Logger::LogDebug(this, "Initialized has been finished.");
    });
}

void AnalyticsObject::Initialize(bool trackingAvailability) {
    Logger::LogDebug(this, "Start initialize.");
    // A call while starting or started ends here, so the service is not started twice.
    if (_state != State::Idle) {
        return;
    }
    // Set before the start, so that a started event raised during it is not overwritten
    // afterwards.
    _state = State::Starting;
    if (!engine::Guarded([&] { StartService(trackingAvailability); })) {
        _state = State::Idle;
    }
}

void AnalyticsObject::StartService(bool trackingAvailability) {
    const GameDataService& data = GameDataService::Instance();
    const engine::AnalyticsConfig config{.trackingEnabled = trackingAvailability,
                                         .currentLevel = data.PlayerProgress().Level(),
                                         .userId = data.Player().Id()};
    // The waiting time and the defaults come before Start, because its callbacks may arrive from
    // then on.
    engine::Service<engine::IRemoteConfig>().SetWaitingTime(WaitConfigTime);
    AppSettingsConfig::LoadDefaults();
    engine::Service<engine::IAnalyticsService>().Start(
        androidAppID, config,
        {.onReceived = {this, &AnalyticsObject::OnReceived},
         .onPrepareToChange = {this, &AnalyticsObject::OnPrepareToChange},
         .onChanged = {this, &AnalyticsObject::OnChanged}});
}

void AnalyticsObject::OnReceived(RemoteConfigResult result) {
    Logger::LogDebug(this, "OnReceived: " + engine::EnumName(result));
    // A failure is only logged and leaves the state alone.
    if (result == RemoteConfigResult::Failure) {
        Logger::LogError(this, "Failed to receive A/B test configuration");
    }
}

void AnalyticsObject::OnPrepareToChange() {
    Logger::LogDebug(this, "OnPrepareToChange");
}

void AnalyticsObject::OnChanged(RemoteConfigResult result, const std::string& exceptionText) {
    Logger::LogDebug(this, "OnChanged: " + engine::EnumName(result));
    if (result == RemoteConfigResult::Success) {
        // Received values take effect only on success; otherwise Apply is not called.
        engine::Service<engine::IRemoteConfig>().Apply();
    } else if (!exceptionText.empty()) {
        Logger::LogError(this, exceptionText);
    }
}

}  // namespace boot
