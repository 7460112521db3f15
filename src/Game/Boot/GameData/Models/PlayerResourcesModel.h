#pragma once

#include "Engine/Core/Event.h"
#include "Game/Boot/GameData/Models/RecordModel.h"
#include "Game/Boot/GameData/Records/PlayerResourcesData.h"

namespace boot {

/// The player's balances, unopened chests and ladder rewards. Spending more than a balance throws, changes
/// nothing and raises no event.
class PlayerResourcesModel final : public RecordModel<PlayerResourcesData> {
public:
    using RecordModel::RecordModel;

    int GetCurrencyBalance(CurrencyType currency) const { return _data.Currency.At(currency); }
    void AddCurrency(CurrencyType currency, int count);
    void SpendCurrency(CurrencyType currency, int count);

    /// Only Common, Rare and Epic have universal shards; another rarity throws `KeyNotFoundError`.
    int GetUniversalShardBalance(RareType rareType) const { return _data.UniversalShards.At(rareType); }
    void AddUniversalShard(RareType rareType, int count);
    void SpendUniversalShards(RareType rareType, int count);

    int GetIndividualShardBalance(SpellId spellId) const { return _data.GetIndividualShardBalance(spellId); }
    void AddIndividualShard(SpellId spellId, int count);
    void SpendIndividualShards(SpellId spellId, int count);

    /// Adds an empty entry for a pair that has none.
    int GetBluePrintsCount(GearType gearType, GearKitType kit);
    int GetBluePrintsTotalCount() const;
    void AddBluePrints(GearType gearType, GearKitType kit, int count);
    void RemoveBluePrints(GearType gearType, GearKitType kit, int removeCount);

    int GetSkipitsBalance() const { return _data.Skipits; }
    void AddSkipits(int count);
    void SpendSkipits(int count);

    /// In the order received. Copy a chest to keep it past a change of the list.
    const std::vector<ChestRewardData>& Chests() const { return _data.Chests; }
    void AddChest(ChestRewardData chestReward) { _data.Chests.push_back(std::move(chestReward)); }
    /// Removes every chest with this id.
    void RemoveChest(std::string id);

    RewardCollectionState GetLevelRewardState(int level) const { return _data.GetLevelRewardState(level); }
    /// Also makes a collected reward collectable again.
    void UnlockLevelReward(int level) { _data.UnlockLevelReward(level); }
    void MarkLevelRewardsAsCollected(int level) { _data.CollectLevelReward(level); }
    RewardCollectionState GetRankRewardState(int rating) const { return _data.GetRatingRewardState(rating); }
    /// Leaves a collected reward collected.
    void UnlockRatingReward(int rating) { _data.UnlockRatingReward(rating); }
    void MarkRatingRewardsAsCollected(int rating) { _data.CollectRatingReward(rating); }
    /// How many rewards of that ladder wait to be collected.
    int AvailableRewards(ProgressType progressType) const;

    /// The rewards of the last match, until they are collected.
    const std::optional<RewardsData>& LeastMatchRewards() const { return _data.LeastMatchRewards; }
    void SetLeastMatchRewards(std::optional<RewardsData> rewardsData);

    engine::Event<CurrencyType> CurrencyAmountChanged;
    engine::Event<> IndividualShardsChanged;
    engine::Event<> UniversalShardsChanged;
    engine::Event<> BlueprintsChanged;
    engine::Event<> SkipitsChanged;
};

}  // namespace boot
