/*
 * Declares a plain saved record in which optional fields can tell a value that was never stored
 * from false or zero.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "Game/Boot/GameData/Records/RewardsData.h"
#include "Game/Boot/GameData/Records/UpdatableData.h"

namespace boot {

/// The saved record of the player's dealings with advertisements.
struct AdvertisingData final : SavedRecord<AdvertisingData> {
    static constexpr const char* Key = "advertising_data";

    // Empty differs from 0 here, since 0 is a real Unix time, the start of 1970.
    std::optional<int64_t> LeastAdvertisingWatchTimeUnixMs;
    bool IsInterstitialDisabled = false;
    std::optional<bool> IsInterstitialShown;
    std::optional<bool> IsTimeScalePurchased;
    std::optional<CurrencyRewardData> RewardForAdWatch;

    ENGINE_FIELDS(AdvertisingData, LeastAdvertisingWatchTimeUnixMs, IsInterstitialDisabled,
                  IsInterstitialShown, IsTimeScalePurchased, RewardForAdWatch)
};

}  // namespace boot
