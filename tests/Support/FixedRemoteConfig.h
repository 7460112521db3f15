#pragma once

#include "Engine/Core/Registry.h"
#include "Game/Boot/RemoteConfigs/AppSettingsConfig.h"

namespace support {

/// Remote settings that a test dictates.
class FixedRemoteConfig final : public engine::IRemoteConfig {
public:
    /// Provides the service with these settings in force, over the game's defaults.
    static FixedRemoteConfig& Provide(engine::RemoteSettings settings) {
        const auto service = std::make_shared<FixedRemoteConfig>();
        settings.merge(boot::AppSettingsConfig::AppDefaults());
        service->current = std::move(settings);
        engine::Provide<engine::IRemoteConfig>(service);
        return *service;
    }

    void SetDefaults(engine::RemoteSettings settings) override { defaults = std::move(settings); }
    void SetWaitingTime(float) override {}
    void Apply() override {}
    const std::optional<engine::RemoteSettings>& Current() const override { return current; }

    engine::RemoteSettings defaults;
    std::optional<engine::RemoteSettings> current;
};

}  // namespace support
