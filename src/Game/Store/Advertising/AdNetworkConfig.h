#pragma once

#include <string>

#include "Engine/Assets/Asset.h"
#include "Game/Store/Advertising/Advertising.h"

namespace store {

/// One platform's ids at the advertising network.
struct AdUnit {
    std::string rewardedAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitIdTest;
    std::string interstitialAdUnitIdTest;

    ENGINE_FIELDS(AdUnit, rewardedAdUnitId, interstitialAdUnitId, rewardedAdUnitIdTest,
                  interstitialAdUnitIdTest)
};

/// Which advertisements to ask the network for.
class AdNetworkConfig final : public engine::Asset {
public:
    /// From the Android set. Throws for an empty id, and for a kind that has none.
    const std::string& GetAdUnitId(AdvertisingType advertisingType) const;

    bool useTestAdUnit = false;
    AdUnit iosAdUnits;
    AdUnit androidAdUnits;

    ENGINE_FIELDS(AdNetworkConfig, useTestAdUnit, iosAdUnits, androidAdUnits)
};

/// Kinds of advertisement as bits, which may be combined.
using AdvertisingFlags = AdvertisingType;

/// The keys of a second advertising network, for a build that has one.
class SecondAdNetworkConfig final : public engine::Asset {
public:
    std::string iosAppKey;
    std::string androidAppKey;
    int advertisingFlags = 0;  // a sum of `AdvertisingFlags`

    ENGINE_FIELDS(SecondAdNetworkConfig, iosAppKey, androidAppKey, advertisingFlags)
};

}  // namespace store
