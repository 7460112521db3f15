#pragma once

#include <chrono>

#include "Game/Boot/GameData/Models/RecordModel.h"
#include "Game/Boot/GameData/Records/AdvertisingData.h"

namespace boot {

/// When the player last saw an advertisement, and what their offers have changed about advertisements.
class AdvertisingModel final : public RecordModel<AdvertisingData> {
public:
    using RecordModel::RecordModel;

    std::optional<std::chrono::sys_time<std::chrono::milliseconds>> GetLeastAdWatchTime() const;
    /// Notes that one was watched just now.
    void SetAdWatchTime();

    bool IsInterstitialDisabled() const { return _data.IsInterstitialDisabled; }
    void SetInterstitialAdEnabled(bool enabled) { _data.IsInterstitialDisabled = !enabled; }
    bool IsInterstitialShown() const { return _data.IsInterstitialShown.value_or(false); }
    void SetInterstitialShown() { _data.IsInterstitialShown = true; }
    bool IsTimeScalePurchased() const { return _data.IsTimeScalePurchased.value_or(false); }
    void SetTimeScalePurchased() { _data.IsTimeScalePurchased = true; }

    /// What each completed rewarded advertisement pays on top, if anything.
    const std::optional<CurrencyRewardData>& RewardForAdWatch() const { return _data.RewardForAdWatch; }
    void SetRewardForAdWatch(const CurrencyRewardData& reward) { _data.RewardForAdWatch = reward; }
};

}  // namespace boot
