/*
 * Starts the advertising network once and manages the slots that depend on it. `Initialize` builds
 * the slots and asks for the start, and `OnStarted` lets them begin their work when the network
 * answers. The state guards this order, and `IsInitialized` is true only in `Ready`.
 */
#include "Game/Store/Advertising/AdNetworkAdvertisingAgent.h"

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Game/Common/LoggerSystem/Events/AdEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Store/Advertising/AdNetworkConfig.h"
#include "Game/Store/Advertising/AdNetworkSlot.h"

namespace store {

using common::Logger;

ENGINE_REGISTER(AdNetworkAdvertisingAgent)

void AdNetworkAdvertisingAgent::HandleAdPaidEvent(const engine::AdResponseInfo& response,
                                                  const engine::AdValue& value, const std::string& placement,
                                                  const std::string& unitLabel) {
    // The value comes in millionths of a currency unit, so 2,500 micros become 0.0025. The
    // currency code goes into the log line but not into the event.
    const float revenue = static_cast<float>(value.micros) / 1'000'000;
    Logger::LogDebug("AdNetworkAdvertisingAgent",
                     fmt::format("Ad paid {} {} {}.", unitLabel, revenue, value.currencyCode));
    Logger::Send(common::AdImpressionEvent(response.sourceName, revenue, placement, unitLabel));
}

void AdNetworkAdvertisingAgent::Initialize(bool /*consent*/) {
    Logger::LogDebug(this, "Start initialize");
    // A call while the start is under way or done changes nothing.
    if (_state != State::Idle) {
        return;
    }
    // The state moves on only after both ids were found and the start was requested. An id that
    // throws leaves it at `Idle`, so a later call can try again.
    engine::Guarded([this] {
        using enum AdvertisingType;
        _advertisingTypes = {
            {Rewarded, std::make_shared<AdNetworkRewardedVideo>(config->GetAdUnitId(Rewarded))},
            {Interstitial, std::make_shared<AdNetworkInterstitial>(config->GetAdUnitId(Interstitial))}};
        engine::Service<engine::IAdvertisingService>().Start({this, &AdNetworkAdvertisingAgent::OnStarted});
        _state = State::Starting;
    });
}

void AdNetworkAdvertisingAgent::OnStarted(const std::optional<engine::AdAdapterStates>& adapters) {
    if (!adapters) {
        Logger::LogError(this, "The advertising network failed to start.");
        _state = State::Idle;
        return;
    }
    for (const auto& [name, state] : *adapters) {
        Logger::LogDebug(this, fmt::format("Adapter {} is {}", name, state));
    }
    Logger::LogDebug(this, "The advertising network has started.");
    // Set before the slots are initialized, so that `IsInitialized` already holds for whatever
    // they set off.
    _state = State::Ready;
    for (const auto& [type, slot] : _advertisingTypes) {
        slot->Initialize();
    }
}

void AdNetworkAdvertisingAgent::WhenDestroyed() {
    // Slots are destroyed only if the start succeeded, since they were not initialized before
    // that. The exchange makes a second call do nothing.
    if (std::exchange(_state, State::Idle) == State::Ready) {
        for (const auto& [type, slot] : _advertisingTypes) {
            slot->Destroy();
        }
        Logger::LogDebug(this, "Destroyed");
    }
}

}  // namespace store
