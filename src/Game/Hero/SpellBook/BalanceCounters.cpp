/*
 * Writes the current balances into the four labels. It subscribes to nothing, so the owner has to
 * call Refresh again after a change, as CardDetailsView does when its card is upgraded.
 */
#include "Game/Hero/SpellBook/BalanceCounters.h"

#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/GameDataService.h"

namespace hero {

void BalanceCounters::Refresh() const {
    const boot::GameDataService& data = boot::GameDataService::Instance();
    const auto shards = [&](boot::RareType rarity) {
        return std::to_string(data.PlayerResources().GetUniversalShardBalance(rarity));
    };
    commonShardsCounter->SetText(shards(boot::RareType::Common));
    rareShardsCounter->SetText(shards(boot::RareType::Rare));
    epicShardsCounter->SetText(shards(boot::RareType::Epic));
    healthCounter->SetText(std::to_string(data.PlayerProgress().GetMaxHealthPoints()));
}

}  // namespace hero
