#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Enum.h"
#include "Engine/Services/IRemoteConfig.h"

namespace boot {

/// A setting of the A/B tests. Its name is its key in the remote configuration.
enum class AppSettingsKey {
    StagesVariant = 0,
    SpellsVariant = 1,
    BonusesVariant = 2,
    EnemiesVariant = 3,
    MobsSpeed = 4,
    MobsSize = 5,
    UseKamikazeWeapon = 6,
    EnableInterstitial = 7
};
ENGINE_ENUM(AppSettingsKey, StagesVariant, SpellsVariant, BonusesVariant, EnemiesVariant, MobsSpeed, MobsSize,
            UseKamikazeWeapon, EnableInterstitial)

/// Reads the settings of the A/B tests: the remote value once a configuration is in force, the built-in
/// default until then. A remote text that cannot be parsed is logged and reads as 0 or false.
class AppSettingsConfig {
public:
    static int GetInt(AppSettingsKey key);
    static float GetFloat(AppSettingsKey key);
    static bool GetBool(AppSettingsKey key);
    static std::string GetKeyString(AppSettingsKey key) { return engine::EnumName(key); }

    static engine::RemoteSettings AppDefaults();
    /// Hands the built-in defaults to the service, before it starts.
    static void LoadDefaults();

    /// The balance that the game-design panel has stored on this device.
    static engine::RemoteSettings GetCustomSettings();
    static void LoadCustom(engine::RemoteSettings settings);

private:
    static std::string GetValue(AppSettingsKey key);
};

}  // namespace boot
