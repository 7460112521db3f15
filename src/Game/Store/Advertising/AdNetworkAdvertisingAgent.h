#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/SingleComponent.h"
#include "Engine/Services/IAdvertisingService.h"
#include "Game/Store/Advertising/Advertising.h"

namespace store {

class AdNetworkConfig;

/// Starts the advertising network and owns a rewarded and an interstitial slot.
class AdNetworkAdvertisingAgent final : public engine::SingleComponent<AdNetworkAdvertisingAgent>,
                                        public IAdvertisingAgent {
public:
    /// Reports to analytics what one showing has earned.
    static void HandleAdPaidEvent(const engine::AdResponseInfo& response, const engine::AdValue& value,
                                  const std::string& placement, const std::string& unitLabel);

    bool IsInitialized() const override { return _state == State::Ready; }
    /// After a start that failed, a later call tries again.
    void Initialize(bool consent) override;
    IAdvertising& GetAdvertising(AdvertisingType advertisingType) const override {
        return *_advertisingTypes.At(advertisingType);
    }

private:
    enum class State { Idle, Starting, Ready };

    void WhenDestroyed() override;
    void OnStarted(const std::optional<engine::AdAdapterStates>& adapters);

    engine::Ref<AdNetworkConfig> config;
    engine::OrderedMap<AdvertisingType, std::shared_ptr<IAdvertising>> _advertisingTypes;
    State _state = State::Idle;

    ENGINE_FIELDS(AdNetworkAdvertisingAgent, config)
};

}  // namespace store
