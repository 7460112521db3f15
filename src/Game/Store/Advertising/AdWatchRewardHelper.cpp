#include "Game/Store/Advertising/AdWatchRewardHelper.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/GameDataService.h"

namespace store {

engine::Routine AdWatchRewardHelper::TryApplyAdWatchReward() {
    const boot::GameDataService& data = boot::GameDataService::Instance();
    if (!data.IsInitialized()) {
        co_return;
    }
    const auto reward = data.Advertising().RewardForAdWatch();
    const auto pay = [&] { data.PlayerResources().AddCurrency(reward->currencyType, reward->count); };
    if (reward && engine::Guarded(pay)) {
        co_await data.PlayerResources().ApplyChanges();
    }
}

void AdWatchRewardHelper::RecordAdWatch(engine::Component& host) {
    boot::AdvertisingModel& advertising = boot::GameDataService::Instance().Advertising();
    advertising.SetAdWatchTime();
    host.Start(advertising.ApplyChanges());
    host.Start(TryApplyAdWatchReward());
}

}  // namespace store
