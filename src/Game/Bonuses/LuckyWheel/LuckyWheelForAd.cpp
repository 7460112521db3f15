/*
 * Answers whether a rewarded advertisement is available and runs one through the ad flow. The
 * caller's callback is kept while the flow is under way, and both a failed start and a completion
 * end in OnAdvertisingComplete, which hands over the result.
 */
#include "Game/Bonuses/LuckyWheel/LuckyWheelForAd.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Store/Advertising/AdPlacementsConfig.h"
#include "Game/Store/Advertising/AdvertisingLauncher.h"

namespace bonuses {

ENGINE_REGISTER(LuckyWheelForAd)

void LuckyWheelForAd::LoadShowAdWheel(Callback canShowCallback) {
    _canShowCallback = std::move(canShowCallback);
    _canShowCallback(engine::GuardedOr(false, [] {
        return store::AdvertisingLauncher::Instance()->IsInitializedAndAvailable(
            store::AdvertisingType::Rewarded);
    }));
}

void LuckyWheelForAd::ShowAd(Callback successCallback) {
    if (!_adFlow.CanRequest()) {
        // A refused request answers its own caller and leaves the stored callback of an earlier
        // request untouched.
        engine::Guarded([&] { successCallback(false); });
        return;
    }
    _successCallback = std::move(successCallback);
    _adFlow.StartWatchAd(*this,
                         {.placement = adPlacementsConfig->placementLuckyWheel,
                          .paysAdWatchReward = true,
                          .onStarted = std::bind_front(&LuckyWheelForAd::OnAdStarted, this),
                          .onComplete = std::bind_front(&LuckyWheelForAd::OnAdvertisingComplete, this)});
}

void LuckyWheelForAd::WhenDestroyed() {
    // A completion that arrives after this finds no callback and does nothing.
    _canShowCallback = nullptr;
    _successCallback = nullptr;
}

void LuckyWheelForAd::OnAdStarted(bool started) {
    if (!started) {
        OnAdvertisingComplete(false, "");
    }
}

void LuckyWheelForAd::OnAdvertisingComplete(bool success, const std::string& /*message*/) {
    // Emptied before the call, so a second report is ignored and the callback may itself store a
    // new one through ShowAd.
    if (const Callback callback = std::exchange(_successCallback, nullptr)) {
        callback(success);
    }
}

}  // namespace bonuses
