/*
 * Builds the records that a gem list draws, by folding equal ids into one counted record and
 * sorting the result. The bag goes through the same fold, after which its new gems are flagged.
 */
#include "Game/Hero/GemViews/GemSlotData.h"

#include "Engine/Core/OrderedMap.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Hero/GemsSystem/Inventory.h"
#include "Game/Rewards/Types/SortOrders.h"

namespace hero {

std::vector<GemSlotData> GemSlotData::Stack(const std::vector<hero::Gem>& gems) {
    engine::OrderedMap<std::string, GemSlotData> stacks;
    for (const hero::Gem& gem : gems) {
        stacks.TryAdd(gem.ID(), {.Gem = gem});
        ++stacks.At(gem.ID()).Count;
    }
    std::vector<GemSlotData> records = stacks.Values();
    std::ranges::stable_sort(records, std::greater{}, [](const GemSlotData& record) {
        return rewards::RarityExtension::GetSoringOrder(record.Gem.Rarity());
    });
    return records;
}

std::vector<GemSlotData> GemSlotData::OfBag() {
    std::vector<hero::Gem> gems = boot::MetaGameContext::Instance()->Inventory()->GetGearPresetGems();
    // The lesser key is sorted first: `Stack` keeps first-seen order within a rarity, so this gear
    // order survives there as the tie-breaker.
    std::ranges::stable_sort(
        gems, {}, [](const hero::Gem& gem) { return rewards::GearExtension::GetSoringOrder(gem.ForGear()); });
    std::vector<GemSlotData> records = Stack(gems);
    for (GemSlotData& record : records) {
        record.IsNew = Inventory::IsNewGem(record.Gem.ID());
    }
    return records;
}

}  // namespace hero
