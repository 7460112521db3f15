/*
 * Trades gems that no preset uses for random ones of the next rarity, in batches of
 * `requiredGemsToMerge`. `MergeRoutine` takes the packs from the inventory, merges each in whole
 * batches and saves once at the end. The packs hold copies of the gems, made before the first
 * merge, so removing and adding gems on the way does not disturb the loop.
 */
#include "Game/Hero/GemsSystem/GemMerger.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Random.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Rewards/Types/SortOrders.h"

namespace hero {

using rewards::RarityExtension;

ENGINE_REGISTER(GemMerger)

namespace {

/// The pool is for that gear type, or for all if it has no gem of the rarity.
std::vector<const GemRow*> GetPool(boot::RareType rarity, boot::GearType gearType) {
    // These pointers lead into the gem table, which keeps ownership of the rows.
    std::vector<const GemRow*> candidates;
    std::vector<const GemRow*> sameGear;
    for (const auto& [id, row] : boot::GameDataService::Instance().Gems()) {
        if (row.rarity == rarity) {
            candidates.push_back(&row);
            if (row.gearType == gearType) {
                sameGear.push_back(&row);
            }
        }
    }
    return sameGear.empty() ? candidates : sameGear;
}

/// Unlike `Random::Shuffle`, it stops one swap short, so the second row never comes first.
void ShufflePool(std::vector<const GemRow*>& pool) {
    for (int count = engine::Count(pool); count > 2; --count) {
        std::swap(pool[count - 1], pool[engine::GameRandom().Range(0, count)]);
    }
}

}  // namespace

std::vector<GemMergePack> GemMerger::GetGemPacksToMerge() const {
    std::vector<GemMergePack> packs = inventory->GetGemsToMerge();
    std::erase_if(packs,
                  [&](const GemMergePack& pack) { return engine::Count(pack.Gems) < requiredGemsToMerge; });
    return packs;
}

engine::Routine GemMerger::MergeRoutine() {
    for (const GemMergePack& pack : GetGemPacksToMerge()) {
        MergePack(pack);
    }
    // The merge methods change the inventory without saving it, so code that calls `MergePack` or
    // `MergeGems` directly must do this itself.
    co_await inventory->ApplyChanges();
}

void GemMerger::MergePack(const GemMergePack& pack) {
    // Only whole batches count: 12 gems with 5 required make 2 merges, of gems 0 to 4 and 5 to 9,
    // and the last 2 stay in the inventory.
    const int merges = engine::Divide(engine::Count(pack.Gems), requiredGemsToMerge);
    for (int merge = 0; merge < merges; ++merge) {
        MergeGems(pack.RareType, pack.GearType,
                  std::span(pack.Gems).subspan(merge * requiredGemsToMerge, requiredGemsToMerge));
    }
}

void GemMerger::MergeGems(boot::RareType rareType, boot::GearType gearType, std::span<const Gem> gems) {
    // The next rarity is found through the sort order, so the orders must follow each other
    // without gaps.
    const int order = RarityExtension::GetSoringOrder(rareType) + 1;
    const std::optional<boot::RareType> next = RarityExtension::TryGetRareTypeFromOrder(order);
    if (!next) {
        throw engine::ArgumentOutOfRangeError("nextRarity",
                                              engine::Format("Invalid sorting order: {0}", order));
    }
    std::vector<const GemRow*> pool = GetPool(*next, gearType);
    if (pool.empty()) {
        common::Logger::LogWarning(
            this, engine::Format("Failed to merge gems. No gems with rarity: {0}", rareType));
        return;
    }
    ShufflePool(pool);
    // The gems go only once a replacement is certain, so the throw and the early return above cost
    // the player nothing.
    for (const Gem& gem : gems) {
        inventory->RemoveGem(gem.ID());
    }
    inventory->AddGem(pool.front()->id);
}

}  // namespace hero
