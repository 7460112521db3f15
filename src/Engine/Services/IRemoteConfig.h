#pragma once

#include <map>
#include <optional>
#include <string>

#include "Engine/Core/Enum.h"
#include "Engine/Services/Reply.h"

namespace engine {

/// Settings by key, each as text: "2", "1.5", "true".
using RemoteSettings = std::map<std::string, std::string>;

/// `Empty` means that the service has no settings for this player.
enum class RemoteConfigResult { Success, Failure, Empty };
ENGINE_ENUM(RemoteConfigResult, Success, Failure, Empty)

/// Hears `onReceived` once for each start of the analytics service and, when something was received,
/// `onPrepareToChange` and `onChanged` after it.
struct RemoteConfigListener {
    Reply<RemoteConfigResult> onReceived;
    Reply<> onPrepareToChange;
    Reply<RemoteConfigResult, std::string> onChanged;  // with the error's text after a failure
};

/// The settings that the analytics service delivers for A/B tests.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    /// The values of keys that the delivered settings lack.
    virtual void SetDefaults(RemoteSettings defaults) = 0;
    /// How long the analytics service's start may wait for the settings.
    virtual void SetWaitingTime(float seconds) = 0;
    /// Puts the received settings in force.
    virtual void Apply() = 0;
    /// The settings in force, over the defaults; nothing until some have been applied.
    virtual const std::optional<RemoteSettings>& Current() const = 0;
};

}  // namespace engine
