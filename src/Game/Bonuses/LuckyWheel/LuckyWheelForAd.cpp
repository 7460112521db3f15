#include "Game/Bonuses/LuckyWheel/LuckyWheelForAd.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Store/Advertising/AdPlacementsConfig.h"
#include "Game/Store/Advertising/AdWatchRewardHelper.h"
#include "Game/Store/Advertising/AdvertisingLauncher.h"
#include "Game/Store/Advertising/RewardedSkipits.h"

namespace bonuses {

ENGINE_REGISTER(LuckyWheelForAd)

void LuckyWheelForAd::LoadShowAdWheel(const Callback& canShowCallback) const {
    canShowCallback(engine::GuardedOr(false, [] {
        return store::AdvertisingLauncher::Instance()->IsInitializedAndAvailable(
            store::AdvertisingType::Rewarded);
    }));
}

void LuckyWheelForAd::ShowAd(Callback successCallback) {
    _successCallback = std::move(successCallback);
    store::RewardedSkipits& ads = boot::CoreGameContext::Instance()->RewardedSkipits();
    const auto request = [&] {
        ads.ShowRewardedOrUseSkipits(*this, adPlacementsConfig->placementLuckyWheel,
                                     std::bind_front(&LuckyWheelForAd::OnAdvertisingComplete, this),
                                     std::bind_front(&LuckyWheelForAd::OnAdStarted, this));
    };
    if (ads.IsBusy() || !engine::Guarded(request)) {
        OnAdStarted(false);
    }
}

void LuckyWheelForAd::OnAdStarted(bool started) {
    if (!started) {
        OnAdvertisingComplete(false, "");
    }
}

void LuckyWheelForAd::OnAdvertisingComplete(bool success, const std::string& /*message*/) {
    if (success) {
        engine::Guarded([this] { store::AdWatchRewardHelper::RecordAdWatch(*this); });
    }
    if (const Callback callback = std::exchange(_successCallback, nullptr)) {
        engine::Guarded([&] { callback(success); });
    }
}

}  // namespace bonuses
