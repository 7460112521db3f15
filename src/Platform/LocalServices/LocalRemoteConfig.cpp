/*
 * Reads settings from a JSON file and merges them with defaults. Values move in stages: Fetch
 * fills `_received`, Apply copies it to `_applied`, and Combine builds `_current` from that and
 * the defaults. Fetched values therefore stay invisible until Apply is called.
 */
#include "Platform/LocalServices/LocalRemoteConfig.h"

#include <fmt/format.h>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Registry.h"
#include "Engine/Services/IDataFolder.h"

namespace platform {
namespace {

constexpr const char* FileName = "remote_config.json";

engine::RemoteSettings Parse(const std::string& text) {
    const engine::Json json = engine::Json::Parse(text, FileName);
    engine::RemoteSettings settings;
    for (const auto& [key, value] : json.AsObject()) {
        if (!value.IsString() && !value.IsNumber() && !value.IsBool()) {
            throw engine::LoadError(fmt::format("\"{}\" is not a text, a number or a boolean", key));
        }
        // Texts are kept without their quotes and the rest as JSON writes it, so both "true" and
        // true become the text true.
        settings[key] = value.IsString() ? value.AsString() : value.Dump();
    }
    return settings;
}

}  // namespace

void LocalRemoteConfig::Fetch(const engine::RemoteConfigListener& listener) {
    const engine::RemoteConfigResult result = Receive();
    listener.onReceived.Send(result);
    if (result == engine::RemoteConfigResult::Success) {
        listener.onPrepareToChange.Send();
        listener.onChanged.Send(result, {});
    }
}

engine::RemoteConfigResult LocalRemoteConfig::Receive() {
    try {
        const auto text = engine::Service<engine::IDataFolder>().Read(FileName);
        if (!text) {
            return engine::RemoteConfigResult::Empty;
        }
        // Parse throws before the assignment, so a damaged file leaves the settings of the last
        // good read in place.
        _received = Parse(*text);
        return engine::RemoteConfigResult::Success;
    } catch (const std::exception& error) {
        engine::Log::Warning(fmt::format("{} is ignored: {}", FileName, error.what()));
        return engine::RemoteConfigResult::Failure;
    }
}

void LocalRemoteConfig::SetDefaults(engine::RemoteSettings defaults) {
    _defaults = std::move(defaults);
    Combine();
}

void LocalRemoteConfig::Apply() {
    // Before the first successful read this copies an empty optional, and Current stays empty even
    // if defaults are set.
    _applied = _received;
    Combine();
}

void LocalRemoteConfig::Combine() {
    _current = _applied;
    if (_current) {
        // Insert skips keys that exist, so received values win: applied {a: 1} with defaults {a:
        // 0, b: 2} gives {a: 1, b: 2}.
        _current->insert(_defaults.begin(), _defaults.end());
    }
}

}  // namespace platform
