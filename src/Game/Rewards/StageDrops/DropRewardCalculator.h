#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Rewards/Generation/BlueprintRewardProvider.h"
#include "Game/Rewards/Generation/GemRewardProvider.h"
#include "Game/Rewards/StageDrops/StageDropsConfig.h"

namespace hero {
class SpellCardService;
}

namespace rewards {

/// Works out what a match pays, from its stage and the level reached inside it. A stage without an entry pays
/// nothing.
class DropRewardCalculator final : public engine::Component {
public:
    /// The most gem rewards in one gem box.
    static constexpr int MaxGemDropCount = 5;

    void Initialize(RewardFactory rewardFactory);

    /// Null for a stage without an entry.
    const StageDropsData* GetStageDropsData(int stageNumber) const;
    int CalculateExperience(int stageNumber, int level) const;
    /// A new draw: gold and gems, even when they are 0, then gear gems, blueprints and shards.
    RewardList CalculateDrops(int stageNumber, int level, int goldCollected, int gemsCollected) const;

    static bool IsValidLevel(int targetLevel, int currentLevel) { return currentLevel >= targetLevel; }

private:
    void TryAddCurrencyReward(RewardList& drops, boot::CurrencyType currency, int collected, int bonus) const;
    void TryAddGemBoxRewards(RewardList& drops, const StageDropsData& stage, int level) const;
    void TryAddBlueprintRewards(RewardList& drops, const StageDropsData& stage, int level) const;
    void TryAddShardsChest(RewardList& drops, const std::vector<ShardDrop>& shardDrops, int level) const;
    GemRewardProvider::Gems GetGemRewards(int stageNumber, int maxCount) const;
    RewardList RollShardReward(const ShardDrop& shardDrop, int level) const;

    engine::Ref<StageDropsConfig> stageDropsConfig;
    engine::Ref<hero::SpellCardService> spellCardService;

    RewardFactory _rewardFactory;
    GemRewardProvider _gemRewardProvider;
    BlueprintRewardProvider _blueprintRewardProvider;
    ChanceCalculator _chanceCalculator;

    ENGINE_FIELDS(DropRewardCalculator, stageDropsConfig, spellCardService)
};

}  // namespace rewards
