#pragma once

#include <optional>

#include "Engine/Core/OrderedMap.h"
#include "Game/Battlefield/MatchData/MatchProgressResultData.h"
#include "Game/Rewards/Generation/BlueprintRewardProvider.h"
#include "Game/Rewards/Types/ProgressionType.h"

namespace store {
class BlueprintProductItem;
class SingleProductData;
}  // namespace store

namespace rewards {

/// The reward tables as reward objects. The random parts of chests are drawn once, when the provider is made,
/// and every lookup gives the same objects.
class RewardProvider {
public:
    /// Needs the player data and the tables; throws for a row that makes no sense.
    explicit RewardProvider(RewardFactory rewardFactory = {});

    /// Null for a type that gives nothing, and for an unknown chest or gem.
    RewardPtr CreateReward(boot::RewardType type, int count, const std::string& id) const;
    /// Null also for a row without a count.
    RewardPtr CreateReward(const boot::RewardRow& rewardRow) const;
    std::shared_ptr<ChestReward> TryGetChest(const std::string& chestId) const {
        return _chests.ValueOr(chestId);
    }
    std::shared_ptr<ChestReward> GetSupportChest() const;

    /// The rating ladder has no rewards.
    RewardList GetProgressRewards(ProgressionType progressionType, int value);
    /// Until the level is collected, a scroll chest of a spell that the player owns turns into epic shards.
    RewardList GetLevelRewards(int level);
    RewardList GetMatchRewards(int level, const battlefield::MatchProgressResultData& data) const;
    /// The stored rewards of the last match.
    std::optional<RewardList> TryGetLeastMatchRewards() const;

    /// In the order of the product's items. A chest is the one under the product's id; without one its entry
    /// is null.
    RewardList GetRewardsFromProduct(const store::SingleProductData& productData) const;
    /// Appends them to `rewards`.
    void GetBlueprintRewardsFromProduct(RewardList& rewards,
                                        const store::BlueprintProductItem& blueprint) const;

private:
    using Table = engine::OrderedMap<int, RewardList>;

    void AddChest(const std::string& chestId, const std::vector<boot::ChestRewardRow>& rows);
    Table MakeTable(const engine::OrderedMap<int, std::vector<boot::RewardRow>>& groups) const;

    RewardFactory _rewardFactory;
    BlueprintRewardProvider _blueprintRewardProvider;
    engine::OrderedMap<std::string, std::shared_ptr<ChestReward>> _chests;
    Table _pveRewards;
    Table _pvpRewards;  // no table fills it
    Table _levelRewards;
};

}  // namespace rewards
