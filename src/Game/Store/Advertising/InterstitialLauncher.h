#pragma once

#include <cstdint>
#include <string>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Routines/Routine.h"

namespace store {

/// How sparingly interstitials are shown.
class InterstitialAdConfig final : public engine::Asset {
public:
    int minLevelToShowAd = 0;
    float minSessionTimeSecondsToShowAd = 0;  // since the game started
    float showDelaySeconds = 0;               // since the last advertisement of either kind

    ENGINE_FIELDS(InterstitialAdConfig, minLevelToShowAd, minSessionTimeSecondsToShowAd, showDelaySeconds)
};

/// Shows an interstitial when the pacing allows one.
class InterstitialLauncher final : public engine::Object {
public:
    InterstitialLauncher();

    /// Only the first call counts.
    void Initialize(engine::Ref<InterstitialAdConfig> config);
    void Destroy();
    bool IsInitialized() const { return _isInitialized; }

    bool IsTimeToShow() const;
    /// Ends when the advertisement has closed, or at once when none is shown. A failure on the way to the
    /// screen is logged and still counts as a show.
    engine::Routine TryToShowInterstitialAd(std::string placement);
    void LoadNextInterstitial();

private:
    void AdvertisingOnClose();

    engine::Ref<InterstitialAdConfig> _config;
    int64_t _sessionStartTime;  // UTC milliseconds
    bool _isAdShowing = false;
    bool _isInitialized = false;
};

}  // namespace store
