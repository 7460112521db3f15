/*
 * Rolls the drops of a match from the stage's config entry and the level reached. CalculateDrops
 * looks the entry up and passes one growing list through the currency, gem box, blueprint and
 * shard steps, so the order of those calls is the order of the result. Initialize has to run
 * first, because the steps build their rewards with the factory and the providers that it sets.
 * Levels act as thresholds, tested through ValueAt or IsValidLevel.
 */
#include "Game/Rewards/StageDrops/DropRewardCalculator.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Hero/SpellCards/SpellCardService.h"

namespace rewards {

ENGINE_REGISTER(StageDropsConfig)
ENGINE_REGISTER(DropRewardCalculator)

namespace {

// Compared with the number of shard rewards, not of shards: one reward of 40 shards counts as one.
constexpr int FewestShardRewardsInChest = 3;

// A pair of level 5 and value 50 gives 0 at level 4, and the full 50 at level 5 and above.
int ValueAt(const DropPair& pair, int level) {
    return DropRewardCalculator::IsValidLevel(pair.level, level) ? pair.value : 0;
}

}  // namespace

// The providers are rebuilt along with the factory; replacing _rewardFactory alone would leave
// them working with the former one.
void DropRewardCalculator::Initialize(RewardFactory rewardFactory) {
    _rewardFactory = rewardFactory;
    _gemRewardProvider = GemRewardProvider(rewardFactory);
    _blueprintRewardProvider = BlueprintRewardProvider(rewardFactory);
}

// The result points into the config's list, so do not keep it across a change of dropData.
const StageDropsData* DropRewardCalculator::GetStageDropsData(int stageNumber) const {
    return engine::FindIf(stageDropsConfig->dropData,
                          [&](const StageDropsData& stage) { return stage.stageNumber == stageNumber; });
}

int DropRewardCalculator::CalculateExperience(int stageNumber, int level) const {
    const StageDropsData* stage = GetStageDropsData(stageNumber);
    return stage ? ValueAt(stage->experience, level) : 0;
}

RewardList DropRewardCalculator::CalculateDrops(int stageNumber, int level, int goldCollected,
                                                int gemsCollected) const {
    RewardList drops;
    if (const StageDropsData* stage = GetStageDropsData(stageNumber)) {
        // With 120 gold collected and a bonus of 50 from level 5 on, the reward holds 120 at level
        // 4 and 170 at level 5.
        TryAddCurrencyReward(drops, boot::CurrencyType::Soft, goldCollected, ValueAt(stage->gold, level));
        TryAddCurrencyReward(drops, boot::CurrencyType::Hard, gemsCollected, ValueAt(stage->gems, level));
        TryAddGemBoxRewards(drops, *stage, level);
        TryAddBlueprintRewards(drops, *stage, level);
        TryAddShardsChest(drops, stage->shardDrops, level);
    }
    return drops;
}

void DropRewardCalculator::TryAddCurrencyReward(RewardList& drops, boot::CurrencyType currency, int collected,
                                                int bonus) const {
    drops.push_back(_rewardFactory.CreateCurrencyReward(currency, engine::SaturatingAdd(collected, bonus)));
}

void DropRewardCalculator::TryAddGemBoxRewards(RewardList& drops, const StageDropsData& stage,
                                               int level) const {
    // The pair's value is a number of boxes: 2 makes two separate draws, and below the pair's
    // level there is none.
    for (int box = 0; box < ValueAt(stage.gembox, level); ++box) {
        // A box that cannot be rolled must not cost the player the other drops.
        engine::Guarded([&] { AddAll(drops, GetGemRewards(stage.stageNumber, MaxGemDropCount)); });
    }
}

GemRewardProvider::Gems DropRewardCalculator::GetGemRewards(int stageNumber, int maxCount) const {
    // The chances come from a game data table and not from the stage's drops entry, so a stage can
    // have that entry and still yield no gems.
    const boot::StageGemRewards* gems = boot::GameDataService::Instance().StageGemRewards().Find(stageNumber);
    return gems ? _gemRewardProvider.CalculateGemRewards(gems->chances, gems->ifEmptyDrop, maxCount)
                : GemRewardProvider::Gems();
}

void DropRewardCalculator::TryAddBlueprintRewards(RewardList& drops, const StageDropsData& stage,
                                                  int level) const {
    AddAll(drops, _blueprintRewardProvider.CalculateBlueprintsRewards(stage.blueprintSplitWeightData,
                                                                      ValueAt(stage.bluePrint, level)));
}

void DropRewardCalculator::TryAddShardsChest(RewardList& drops, const std::vector<ShardDrop>& shardDrops,
                                             int level) const {
    RewardList shards;
    for (const ShardDrop& shardDrop : shardDrops) {
        AddAll(shards, RollShardReward(shardDrop, level));
    }
    // The count runs over all shard drops together: one drop with one reward and another with two
    // make a chest of three, while two rewards in total stay loose in the list.
    if (engine::Count(shards) < FewestShardRewardsInChest) {
        AddAll(drops, shards);
    } else {
        drops.push_back(_rewardFactory.CreateChestReward(std::move(shards), boot::ChestType::Shards));
    }
}

RewardList DropRewardCalculator::RollShardReward(const ShardDrop& shardDrop, int level) const {
    if (!IsValidLevel(shardDrop.level, level)) {
        return {};
    }
    const int cards = _chanceCalculator.RollDropCount(static_cast<float>(shardDrop.chance));
    // Only the income part is rounded down: a fixed drop of 10 with an income of 0.5 makes 10 + 3
    // = 13 shards at level 7.
    const int total = engine::SaturatingAdd(shardDrop.fixedDrop,
                                            engine::FloorToInt(shardDrop.income * static_cast<float>(level)));
    RewardList shards;
    // A roll of 0 cards skips the loop, which also keeps the division below from dividing by zero.
    while (total > 0 && engine::Count(shards) < cards) {
        // The spell is asked for anew for each card. When there is none to upgrade, the rewards
        // made so far are kept.
        const std::optional<boot::SpellId> spell = spellCardService->TryGetSpellToUpgrade(shardDrop.rarity);
        if (!spell) {
            break;
        }
        // The share follows the rolled number of cards, even if the loop stops early: 13 shards
        // over 3 cards give 4 each.
        shards.push_back(_rewardFactory.CreateIndividualShardReward(*spell, total / cards));
    }
    return shards;
}

}  // namespace rewards
