/*
 * Answers typed lookups of remote settings. Each getter fetches the text for a key from the remote
 * config service, or a built-in default when there is no service, no current values or no such
 * key, and then parses it. Text that does not parse is logged and read as zero or false. The same
 * defaults, or a set built from local settings, can also be handed to the service.
 */
#include "Game/Boot/RemoteConfigs/AppSettingsConfig.h"

#include <fmt/format.h>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Strings.h"
#include "Game/Common/Helpers/LocalSettingsHelper.h"
#include "Game/Common/Helpers/StringHelper.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace boot {

namespace {

constexpr const char* Sender = "AppSettingsConfig";

// A lookup that no remote value answers comes here, so the defaults are not built as a map each time.
std::string_view DefaultText(AppSettingsKey key) {
    using enum AppSettingsKey;
    // A key that matches no case falls out of the switch and reaches the throw below.
    switch (key) {
        case StagesVariant:
        case SpellsVariant:
        case BonusesVariant:
        case EnemiesVariant:
            return "0";
        case MobsSpeed:
        case MobsSize:
            return "1";
        case UseKamikazeWeapon:
            return "false";
        case EnableInterstitial:
            return "true";
    }
    throw engine::KeyNotFoundError("No default for setting " + std::to_string(static_cast<int>(key)) + ".");
}

// Accepts exact lower-case words only. GetBool trims and lowers its text first, so " True " counts
// as true, while "1" counts as unparsed.
std::optional<bool> ParseBool(std::string_view text) {
    return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
}

// The fallback here is the type's zero, not the key's default: a remote "abc" for MobsSpeed reads
// as 0, although its default is "1".
template <class T>
T ValueOrZero(std::optional<T> parsed, std::string_view type, std::string_view text, AppSettingsKey key) {
    if (!parsed) {
        common::Logger::LogError(Sender, fmt::format("Failed to parse {} value '{}' for key: '{}'", type,
                                                     text, AppSettingsConfig::GetKeyString(key)));
    }
    return parsed.value_or(T{});
}

}  // namespace

int AppSettingsConfig::GetInt(AppSettingsKey key) {
    const std::string text = GetValue(key);
    return ValueOrZero(common::StringHelper::TryParseStringToInt(text), "Int", text, key);
}

float AppSettingsConfig::GetFloat(AppSettingsKey key) {
    const std::string text = GetValue(key);
    return ValueOrZero(common::StringHelper::TryParseStringToFloat(text), "Float", text, key);
}

// The guard turns an error during the lookup into false as well; GetInt and GetFloat have no guard
// and let it through to the caller.
bool AppSettingsConfig::GetBool(AppSettingsKey key) {
    return engine::GuardedOr(false, [key] {
        const std::string text = engine::ToLower(engine::Trim(GetValue(key)));
        return ValueOrZero(ParseBool(text), "Bool", text, key);
    });
}

// Goes through every key of the enum, so a key without a case in DefaultText makes this throw.
engine::RemoteSettings AppSettingsConfig::AppDefaults() {
    engine::RemoteSettings defaults;
    for (const AppSettingsKey key : engine::EnumValues<AppSettingsKey>()) {
        defaults.emplace(GetKeyString(key), DefaultText(key));
    }
    return defaults;
}

void AppSettingsConfig::LoadDefaults() {
    common::Logger::LogDebug(Sender, "LoadDefaults");
    engine::Service<engine::IRemoteConfig>().SetDefaults(AppDefaults());
}

// Mob speed is fixed at "1" and the size comes from the local settings. One local balance variant
// fills all four variant keys: with variant 2, stages, spells, bonuses and enemies each read "2".
// The two true-or-false settings are not part of this set.
engine::RemoteSettings AppSettingsConfig::GetCustomSettings() {
    using enum AppSettingsKey;
    engine::RemoteSettings settings{
        {GetKeyString(MobsSpeed), "1"},
        {GetKeyString(MobsSize), engine::ToText(common::LocalSettingsHelper::GetMobsSize())}};
    for (const AppSettingsKey key : {StagesVariant, SpellsVariant, BonusesVariant, EnemiesVariant}) {
        settings[GetKeyString(key)] = std::to_string(common::LocalSettingsHelper::GetBalanceVariant());
    }
    return settings;
}

void AppSettingsConfig::LoadCustom(engine::RemoteSettings settings) {
    common::Logger::LogDebug(Sender, "LoadCustom");
    engine::Service<engine::IRemoteConfig>().SetDefaults(std::move(settings));
}

std::string AppSettingsConfig::GetValue(AppSettingsKey key) {
    const std::string name = GetKeyString(key);
    const engine::IRemoteConfig* remote = engine::FindService<engine::IRemoteConfig>();
    // Without a service or current values the default is used silently; a key missing from values
    // that are there is logged as an error first.
    if (remote && remote->Current()) {
        if (remote->Current()->contains(name)) {
            return remote->Current()->at(name);
        }
        common::Logger::LogError(Sender, "Key " + name + " is not present in the remote configs.");
    }
    return std::string(DefaultText(key));
}

}  // namespace boot
