// Currencies, rewards and chests. Names and numbers are part of the save format.
#pragma once

#include "Engine/Core/Enum.h"

namespace boot {

/// `Soft` is gold and `Hard` is gems.
enum class CurrencyType { Soft = 0, Hard = 1 };
ENGINE_ENUM(CurrencyType, Soft, Hard)

/// The direction in which a currency moves.
enum class CurrencyActionType { Earn = 0, Spend = 1 };
ENGINE_ENUM(CurrencyActionType, Earn, Spend)

/// A rarity. The numbers are not its order: `Uncommon` ranks between `Common` and `Rare`.
enum class RareType { Common = 0, Rare = 1, Epic = 2, Uncommon = 3, Legendary = 4, Relic = 5, Mythic = 6 };
ENGINE_ENUM(RareType, Common, Rare, Epic, Uncommon, Legendary, Relic, Mythic)

/// The kind of a chest.
enum class ChestType {
    Wealth = 0,
    Scroll = 1,
    Shards = 2,
    Match = 3,
    Luxury = 4,
    Mythical = 5,
    AdSmall = 6,
    AdSuper = 7,
    Support = 8,
    Rating = 9,
    Stage = 10
};
ENGINE_ENUM(ChestType, Wealth, Scroll, Shards, Match, Luxury, Mythical, AdSmall, AdSuper, Support, Rating,
            Stage)

/// What a row of a reward table gives.
enum class RewardType {
    Undefined = 0,
    Gold = 1,
    Gem = 2,
    Scroll = 3,
    ShardUniversalCommon = 4,
    ShardUniversalRare = 5,
    ShardUniversalEpic = 6,
    ShardIndividual = 7,
    ShardIndividualCommon = 8,
    ShardIndividualRare = 9,
    ShardIndividualEpic = 10,
    ChestWealth = 11,
    ChestScroll = 12,
    ChestShard = 13,
    ChestPvE = 14,
    ChestPvP = 15,
    Experience = 16,
    Rating = 17,
    Unlock = 18,
    Asset = 19,
    ChestLuxury = 20,
    ChestMythical = 21,
    ChestAdSmall = 22,
    ChestAdSuper = 23,
    ChestSupport = 24,
    ChestRating = 25,
    ChestMatch = 26,
    ChestStage = 27,
    BluePrint = 28,
    GearGem = 29
};
ENGINE_ENUM(RewardType, Undefined, Gold, Gem, Scroll, ShardUniversalCommon, ShardUniversalRare,
            ShardUniversalEpic, ShardIndividual, ShardIndividualCommon, ShardIndividualRare,
            ShardIndividualEpic, ChestWealth, ChestScroll, ChestShard, ChestPvE, ChestPvP, Experience, Rating,
            Unlock, Asset, ChestLuxury, ChestMythical, ChestAdSmall, ChestAdSuper, ChestSupport, ChestRating,
            ChestMatch, ChestStage, BluePrint, GearGem)

/// One of the two ladders that the player climbs.
enum class ProgressType { Experience = 0, Rating = 1 };
ENGINE_ENUM(ProgressType, Experience, Rating)

/// The state of a reward that has to be earned. `Unlocked` means ready to collect.
enum class RewardCollectionState { Locked = 0, Unlocked = 1, Collected = 2 };
ENGINE_ENUM(RewardCollectionState, Locked, Unlocked, Collected)

}  // namespace boot
