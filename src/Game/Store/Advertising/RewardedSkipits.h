#pragma once

#include <functional>
#include <string>

#include "Game/Common/Tools/ProtectedCoroutineLauncher.h"
#include "Game/Store/Advertising/Advertising.h"

namespace store {

/// Gets the player an advertisement's reward: for a skip ticket if there is one, or else by showing the ad.
class RewardedSkipits {
public:
    /// Hears whether an advertisement has come on screen.
    using ShownCallback = std::function<void(bool shown)>;

    static bool CanUseSkipits();

    /// With a ticket, `onComplete` hears of success once it is saved, and `adInitialization` is not called.
    /// Without, `adInitialization` is called at once; only if it hears true does `onComplete` follow, once.
    /// Neither is called after `host` has been destroyed, or for a request made while `IsBusy`.
    void ShowRewardedOrUseSkipits(engine::Component& host, std::string placement, RewardedCallback onComplete,
                                  ShownCallback adInitialization = {});

    /// True while a spent ticket is being saved. Ask before preparing for a request that would be ignored.
    bool IsBusy() const { return _coroutineLauncher.IsCoroutineRunning(); }

    static void ShowRewarded(const std::string& placement, RewardedCallback onComplete,
                             const ShownCallback& adInitialization = {});
    /// Spends one ticket, saves, and reports success.
    static engine::Routine UseSkipits(std::string placement, RewardedCallback callback);

private:
    static engine::Routine ShowRewardedOrUseSkipitsRoutine(std::string placement, RewardedCallback onComplete,
                                                           ShownCallback adInitialization);

    common::ProtectedCoroutineLauncher _coroutineLauncher;
};

}  // namespace store
