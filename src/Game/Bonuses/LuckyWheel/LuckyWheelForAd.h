#pragma once

#include <functional>

#include "Engine/Scene/Component.h"
#include "Game/Store/Advertising/RewardedAdFlow.h"

namespace store {
class AdPlacementsConfig;
}

namespace bonuses {

/// The advertisement that pays for the wheel's second spin.
class LuckyWheelForAd final : public engine::Component {
public:
    using Callback = std::function<void(bool)>;

    /// Tells at once whether there is an advertisement to show.
    void LoadShowAdWheel(Callback canShowCallback);
    /// Tells once whether it was watched or skipped with a ticket. One that cannot start has failed.
    void ShowAd(Callback successCallback);

private:
    void WhenDestroyed() override;
    void OnAdStarted(bool started);
    void OnAdvertisingComplete(bool success, const std::string& message);

    engine::Ref<store::AdPlacementsConfig> adPlacementsConfig;
    Callback _canShowCallback;
    Callback _successCallback;
    store::RewardedAdFlow _adFlow;

    ENGINE_FIELDS(LuckyWheelForAd, adPlacementsConfig)
};

}  // namespace bonuses
