#pragma once

#include <string>

#include "Engine/Scene/SingleComponent.h"
#include "Engine/Services/IRemoteConfig.h"

namespace common {
class LoggerConfig;
}

namespace boot {

/// Starts the analytics service, which also delivers the remote settings.
class AnalyticsObject final : public engine::SingleComponent<AnalyticsObject> {
public:
    /// The seconds for which the start may wait for the remote settings.
    static constexpr float WaitConfigTime = 10;

    static bool Initialized() { return Instance() && Instance()->_state == State::Started; }
    static bool InitializationInProgress() { return Instance() && Instance()->_state == State::Starting; }

    /// Needs the player data. Starts the service once; a start that failed may be tried again.
    void Initialize(bool trackingAvailability);

private:
    enum class State { Idle, Starting, Started };

    void WhenEnabled() override;
    void StartService(bool trackingAvailability);
    void OnReceived(engine::RemoteConfigResult result);
    void OnPrepareToChange();
    void OnChanged(engine::RemoteConfigResult result, const std::string& exceptionText);

    std::string androidAppID;
    std::string iOSAppID;
    engine::Ref<common::LoggerConfig> loggerConfig;
    State _state = State::Idle;

    ENGINE_FIELDS(AnalyticsObject, androidAppID, iOSAppID, loggerConfig)
};

}  // namespace boot
