#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "Game/Boot/GameData/Records/RewardsData.h"
#include "Game/Boot/GameData/Records/UpdatableData.h"

namespace boot {

/// The blueprints held for one gear piece of one kit.
struct BluePrintData : IPrototype<BluePrintData> {
    boot::GearType GearType{};
    GearKitType KitType{};
    int Count = 0;

    ENGINE_FIELDS(BluePrintData, GearType, KitType, Count)
};

/// The saved record of everything that the player can count and spend, and of the ladders' reward states.
struct PlayerResourcesData final : SavedRecord<PlayerResourcesData> {
    static constexpr const char* Key = "player_resources_data";

    int GetIndividualShardBalance(SpellId spellId) const { return IndividualShards.ValueOr(spellId); }
    RewardCollectionState GetLevelRewardState(int level) const;
    RewardCollectionState GetRatingRewardState(int rating) const;
    BluePrintData& GetOrCreateBluePrintsData(GearType gearType, GearKitType kitType);

    /// These throw and change nothing when the balance is too low.
    void SpendCurrency(CurrencyType currency, int count);
    void SpendUniversalShards(RareType rareType, int count);
    void SpendIndividualShards(SpellId spellId, int count);
    void SpendSkipits(int count);
    void RemoveBluePrints(GearType gearType, GearKitType kitType, int removeCount);

    void UnlockLevelReward(int level) { LevelRewardStates[level] = RewardCollectionState::Unlocked; }
    void CollectLevelReward(int level) { LevelRewardStates[level] = RewardCollectionState::Collected; }
    void UnlockRatingReward(int rating);
    void CollectRatingReward(int rating) { RatingRewardStates[rating] = RewardCollectionState::Collected; }

    engine::OrderedMap<int, RewardCollectionState> LevelRewardStates;
    engine::OrderedMap<int, RewardCollectionState> RatingRewardStates;  // by the rank's target rating
    std::vector<ChestRewardData> Chests;
    std::optional<RewardsData> LeastMatchRewards;
    engine::OrderedMap<SpellId, int> IndividualShards;
    engine::OrderedMap<RareType, int> UniversalShards;
    engine::OrderedMap<CurrencyType, int> Currency;
    std::vector<BluePrintData> BluePrints;
    int Skipits = 0;

    ENGINE_FIELDS(PlayerResourcesData, LevelRewardStates, RatingRewardStates, Chests, LeastMatchRewards,
                  IndividualShards, UniversalShards, Currency, BluePrints, Skipits)
};

}  // namespace boot
