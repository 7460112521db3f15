/*
 * Turns a list of gem chances into gem rewards. Each chance is rolled for a count, and a hit draws
 * one random gem row that fits the rarity and the player's level. If nothing hits, one gem of the
 * fallback rarity is returned instead; if too much hits, the list is sorted and cut.
 */
#include "Game/Rewards/Generation/GemRewardProvider.h"

#include "Engine/Core/Format.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Rewards/Types/SortOrders.h"

namespace rewards {

auto GemRewardProvider::CalculateGemRewards(const std::vector<boot::GemChance>& gemChances,
                                            boot::RareType ifEmptyDrop, int maxCount) const -> Gems {
    Gems gems;
    for (const boot::GemChance& chance : gemChances) {
        // One chance adds at most one entry, whose count may be above 1, so `maxCount` limits
        // entries and not single gems.
        if (std::shared_ptr<GemReward> gem = RollGem(chance)) {
            gems.push_back(std::move(gem));
        }
    }
    if (gems.empty()) {
        return {GetRandomGemReward(ifEmptyDrop)};
    }
    if (engine::Count(gems) > maxCount) {
        std::ranges::stable_sort(
            gems, {}, [](const auto& gem) { return RarityExtension::GetSoringOrder(gem->GemRow.rarity); });
        // A negative limit would turn into a huge unsigned size, so it is raised to 0 first.
        gems.resize(std::max(maxCount, 0));
    }
    return gems;
}

std::shared_ptr<GemReward> GemRewardProvider::RollGem(const boot::GemChance& gemChance) const {
    const int count = _chanceCalculator.RollDropCount(gemChance.chance);
    // The gem is drawn only after a hit, so a miss never reaches the exception for a rarity
    // without gems.
    return count > 0 ? _rewardFactory.CreateGemReward(GetRandomGem(gemChance.rareType).id, count) : nullptr;
}

std::shared_ptr<GemReward> GemRewardProvider::GetRandomGemReward(boot::RareType rareType) const {
    return _rewardFactory.CreateGemReward(GetRandomGem(rareType).id, 1);
}

const hero::GemRow& GemRewardProvider::GetRandomGem(boot::RareType rareType) const {
    const boot::GameDataService& data = boot::GameDataService::Instance();
    const int level = data.PlayerProgress().Level();
    std::vector<const hero::GemRow*> gems;
    for (const auto& [id, row] : data.Gems()) {
        // At level 10, rows with a minimum of 5 and 10 qualify and one with 11 does not.
        if (row.rarity == rareType && row.minDropLevel <= level) {
            gems.push_back(&row);
        }
    }
    if (gems.empty()) {
        throw engine::ArgumentOutOfRangeError(
            "gems",
            engine::Format("Failed to get random gem for Rarity: {0}, Player level: {1}", rareType, level));
    }
    return *engine::GameRandom().Pick(gems);
}

}  // namespace rewards
