#include "Game/Store/Balances/CoreResourcesBalanceUI.h"

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Text.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Flow/Initializations/LevelStartup.h"

namespace store {

using boot::CoreGameContext;

ENGINE_REGISTER(CoreResourcesBalanceUI)

engine::Routine CoreResourcesBalanceUI::Initialize() {
    while (!CoreGameContext::IsExist() || !CoreGameContext::Instance()->LevelStartup()->IsInitialized()) {
        co_await engine::NextFrame{};
    }
    constexpr auto Show = &CoreResourcesBalanceUI::UpdateBalance;
    CoreGameContext::Instance()->LevelViewLinks()->CastleHealth()->HealthChangedAction.SubscribeWhileEnabled(
        this, Show);
    boot::PlayerResourcesModel& resources = boot::GameDataService::Instance().PlayerResources();
    resources.CurrencyAmountChanged.SubscribeWhileEnabled(this, Show);
    resources.SkipitsChanged.SubscribeWhileEnabled(this, Show);
    UpdateBalance();
}

void CoreResourcesBalanceUI::UpdateBalance() {
    if (!CoreGameContext::IsExist() || !CoreGameContext::Instance()->LevelViewLinks()) {
        return;
    }
    const battlefield::Health& castle = *CoreGameContext::Instance()->LevelViewLinks()->CastleHealth();
    const boot::PlayerResourcesModel& resources = boot::GameDataService::Instance().PlayerResources();
    healthTextField->SetText(fmt::format("{}/{}", castle.CurrentHealth(), castle.MaxHealth()));
    gemsBalanceTextField->SetText(std::to_string(resources.GetCurrencyBalance(boot::CurrencyType::Hard)));
    skipitsBalanceTextField->SetText(std::to_string(resources.GetSkipitsBalance()));
}

}  // namespace store
