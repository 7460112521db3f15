/*
 * Collects the gold and shards that count towards one card's upgrade and passes them to a view.
 */
#include "Game/Hero/SpellCards/Views/CardBalance.h"

#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Hero/SpellCards/Views/CardProgressHandler.h"

namespace hero {

CardBalance CardBalance::Of(const casting::SpellConfig& spell) {
    // The numbers are copied, so a balance taken before a payment does not follow it; call Of
    // again afterwards.
    const boot::PlayerResourcesModel& resources = boot::GameDataService::Instance().PlayerResources();
    return {.gold = resources.GetCurrencyBalance(boot::CurrencyType::Soft),
            .individualShards = resources.GetIndividualShardBalance(spell.id),
            .universalShards = resources.GetUniversalShardBalance(spell.Rarity().rareType)};
}

void CardBalance::GiveTo(IHasBalance& view) const {
    view.SetBalance(gold, individualShards, universalShards);
}

}  // namespace hero
