#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Scene/SingleComponent.h"
#include "Game/Store/Advertising/Advertising.h"
#include "Game/Store/Advertising/InterstitialLauncher.h"

namespace store {

/// The game's only door to advertisements, which it shows with the game silenced. Nothing here throws.
/// Callbacks come on a later frame, whatever has become of the caller, so they hold a `Ref` to it and not
/// `this`.
class AdvertisingLauncher final : public engine::SingleComponent<AdvertisingLauncher> {
public:
    static engine::Ref<IAdvertisingAgent> AdvertisingAgent();
    store::InterstitialLauncher& InterstitialLauncher() const { return *_interstitialLauncher; }

    /// Starts the network, unless it is running or starting.
    void Initialize(bool consent);
    bool IsInitialized() const;
    bool IsInitializedAndAvailable(AdvertisingType advertisingType) const;

    /// These two tell whether the advertisement is on its way to the screen. If so, the callback is called
    /// exactly once; if not, never.
    bool TryShowRewarded(const std::string& placement, RewardedCallback onComplete);
    bool TryShowInterstitial(const std::string& placement, std::function<void()> onClose);

    void LoadInterstitial();

private:
    void WhenDestroyed() override { _interstitialLauncher->Destroy(); }

    engine::Routine InitializeWhenReadyRoutine(bool consent);
    /// Logs why not, and asks for a load when that is what it lacks.
    bool PrepareRewarded() const;
    /// Stops listening to the slot, and tells the caller at the start of the next frame.
    void Finish(IAdvertising& ad, std::function<void()> tellCaller);

    engine::Ref<InterstitialAdConfig> interstitialAdConfig;
    std::shared_ptr<store::InterstitialLauncher> _interstitialLauncher =
        std::make_shared<store::InterstitialLauncher>();
    engine::RoutineHandle _initializationRoutine;

    ENGINE_FIELDS(AdvertisingLauncher, interstitialAdConfig)
};

}  // namespace store
