#include "Game/Store/Balances/MetaResourcesBalanceUI.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/GameDataService.h"

namespace store {

ENGINE_REGISTER(MetaResourcesBalanceUI)

void MetaResourcesBalanceUI::WhenCreated() {
    engine::Guarded([this] {
        boot::PlayerResourcesModel& resources = boot::GameDataService::Instance().PlayerResources();
        resources.CurrencyAmountChanged.Subscribe(this, &MetaResourcesBalanceUI::UpdateBalance);
        resources.SkipitsChanged.Subscribe(this, &MetaResourcesBalanceUI::UpdateBalance);
    });
}

void MetaResourcesBalanceUI::UpdateBalance() {
    engine::Guarded([this] {
        const boot::PlayerResourcesModel& resources = boot::GameDataService::Instance().PlayerResources();
        goldBalanceTextField->SetText(std::to_string(resources.GetCurrencyBalance(boot::CurrencyType::Soft)));
        gemsBalanceTextField->SetText(std::to_string(resources.GetCurrencyBalance(boot::CurrencyType::Hard)));
        skipitsBalanceTextField->SetText(std::to_string(resources.GetSkipitsBalance()));
    });
}

}  // namespace store
