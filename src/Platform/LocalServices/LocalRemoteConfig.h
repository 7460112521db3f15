#pragma once

#include "Engine/Services/IRemoteConfig.h"

namespace platform {

/// Remote settings from an optional `remote_config.json` in the data folder: one object whose members are
/// texts, numbers or booleans.
class LocalRemoteConfig final : public engine::IRemoteConfig {
public:
    /// Reads the file and tells the listener how that went.
    void Fetch(const engine::RemoteConfigListener& listener);

    void SetDefaults(engine::RemoteSettings defaults) override;
    /// A local file is never late.
    void SetWaitingTime(float) override {}
    void Apply() override;
    const std::optional<engine::RemoteSettings>& Current() const override { return _current; }

private:
    engine::RemoteConfigResult Receive();
    void Combine();

    engine::RemoteSettings _defaults;
    std::optional<engine::RemoteSettings> _received;
    std::optional<engine::RemoteSettings> _applied;
    std::optional<engine::RemoteSettings> _current;
};

}  // namespace platform
