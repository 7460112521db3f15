#include "Game/Store/Advertising/RewardedSkipits.h"

#include "Engine/Core/Log.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Common/LoggerSystem/Events/AdEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Store/Advertising/AdvertisingLauncher.h"

namespace store {

bool RewardedSkipits::CanUseSkipits() {
    const boot::GameDataService& data = boot::GameDataService::Instance();
    return data.IsInitialized() && data.PlayerResources().GetSkipitsBalance() > 0;
}

void RewardedSkipits::ShowRewardedOrUseSkipits(engine::Component& host, std::string placement,
                                               RewardedCallback onComplete, ShownCallback adInitialization) {
    const auto tellHost = [caller = engine::Ref(&host), onComplete](bool success,
                                                                    const std::string& message) {
        if (caller && onComplete) {
            onComplete(success, message);
        }
    };
    _coroutineLauncher.StartCoroutine(
        host, ShowRewardedOrUseSkipitsRoutine(std::move(placement), tellHost, std::move(adInitialization)));
}

void RewardedSkipits::ShowRewarded(const std::string& placement, RewardedCallback onComplete,
                                   const ShownCallback& adInitialization) {
    common::Logger::LogDebug("RewardedSkipits", "Show Rewarded for " + placement);
    // Without the launcher the request would end unheard, and its caller wait for good.
    const bool shown = engine::GuardedOr(false, [&] {
        return AdvertisingLauncher::Instance()->TryShowRewarded(placement, std::move(onComplete));
    });
    if (adInitialization) {
        adInitialization(shown);
    }
}

engine::Routine RewardedSkipits::UseSkipits(std::string placement, RewardedCallback callback) {
    common::Logger::LogDebug("RewardedSkipits", "Using skipits for " + placement);
    boot::PlayerResourcesModel& resources = boot::GameDataService::Instance().PlayerResources();
    const int before = resources.GetSkipitsBalance();
    resources.SpendSkipits(1);
    co_await resources.ApplyChanges();
    common::Logger::Send(common::SkipitsUseEvent(placement, before, resources.GetSkipitsBalance()));
    callback(true, "");
}

engine::Routine RewardedSkipits::ShowRewardedOrUseSkipitsRoutine(std::string placement,
                                                                 RewardedCallback onComplete,
                                                                 ShownCallback adInitialization) {
    if (CanUseSkipits()) {
        co_await UseSkipits(placement, onComplete);
    } else {
        ShowRewarded(placement, onComplete, adInitialization);
    }
}

}  // namespace store
