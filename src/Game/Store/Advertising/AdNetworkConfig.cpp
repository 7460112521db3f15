/*
 * Picks the ad unit id for a kind of advertisement, real or test according to one switch, and
 * throws rather than return an empty one.
 */
#include "Game/Store/Advertising/AdNetworkConfig.h"

#include "Engine/Assets/Register.h"

namespace store {

ENGINE_REGISTER(AdNetworkConfig)
ENGINE_REGISTER(SecondAdNetworkConfig)

const std::string& AdNetworkConfig::GetAdUnitId(AdvertisingType advertisingType) const {
    // The return type is spelled out because a lambda would otherwise return a copy, and
    // `GetAdUnitId` would hand out a reference to a dead string.
    const auto choose = [this](const std::string& real, const std::string& test) -> const std::string& {
        const std::string& id = useTestAdUnit ? test : real;
        if (id.empty()) {
            throw engine::ArgumentError("adUnitId", "Invalid ad unit");
        }
        return id;
    };
    switch (advertisingType) {
        case AdvertisingType::Rewarded:
            return choose(androidAdUnits.rewardedAdUnitId, androidAdUnits.rewardedAdUnitIdTest);
        case AdvertisingType::Interstitial:
            return choose(androidAdUnits.interstitialAdUnitId, androidAdUnits.interstitialAdUnitIdTest);
        default:
            throw engine::ArgumentOutOfRangeError("advertisingType");
    }
}

}  // namespace store
