#pragma once

#include "Game/Boot/GameData/Tables/RewardRows.h"
#include "Game/Rewards/Generation/ChanceCalculator.h"
#include "Game/Rewards/RewardFactory.h"

namespace rewards {

/// Shares a number of blueprints out among random pieces of the player's gear.
class BlueprintRewardProvider {
public:
    using Blueprints = std::vector<std::shared_ptr<BlueprintReward>>;

    explicit BlueprintRewardProvider(RewardFactory rewardFactory = {}) : _rewardFactory(rewardFactory) {}

    /// The split's chance says how many pieces share; with at least one, the whole count is given out.
    /// A failure is logged and gives nothing.
    Blueprints CalculateBlueprintsRewards(const boot::SplitWeightData& splitWeightData, int totalCount) const;

private:
    struct GearWeight {
        boot::GearType GearType;
        int Weight;
    };

    std::vector<GearWeight> PickPieces(const boot::SplitWeightData& split, int totalCount) const;
    Blueprints Roll(const boot::SplitWeightData& split, int totalCount) const;

    RewardFactory _rewardFactory;
    ChanceCalculator _chanceCalculator;
};

}  // namespace rewards
