#include "Game/Store/Advertising/RewardedSkipitsIconSwitcher.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Common/Switchers/Switchers.h"
#include "Game/Store/Advertising/RewardedSkipits.h"

namespace store {

ENGINE_REGISTER(RewardedSkipitsIconSwitcher)

void RewardedSkipitsIconSwitcher::Refresh() {
    engine::Guarded([this] { imageSwitcher->Switch(!RewardedSkipits::CanUseSkipits()); });
}

void RewardedSkipitsIconSwitcher::WhenEnabled() {
    boot::GameDataService::Instance().PlayerResources().SkipitsChanged.SubscribeWhileEnabled(
        this, &RewardedSkipitsIconSwitcher::Refresh);
    Refresh();
}

}  // namespace store
