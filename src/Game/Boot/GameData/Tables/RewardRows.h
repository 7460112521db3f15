// The rows of the reward tables. A spell or a gear piece in an id column is its number, as text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"

namespace boot {

/// How a number of blueprints is split among the gear pieces.
struct SplitWeightData {
    int chance = 0;
    int weightFrom = 0;
    int weightTo = 0;

    ENGINE_FIELDS(SplitWeightData, chance, weightFrom, weightTo)
};

/// A row of "level_rewards" or "pve_rewards".
struct RewardRow {
    int progressionsValue = 0;  // the level that the row belongs to
    RewardType type{};
    int count = 0;
    std::string id;  // the spell, chest, gear piece or gem, for the types that need one
    std::optional<SplitWeightData> splitWeightData;

    ENGINE_FIELDS(RewardRow, progressionsValue, type, count, id, splitWeightData)
};

/// A row of "chests_rewards" or "store_chests": one item of a chest.
struct ChestRewardRow {
    ChestType chestType{};
    std::string chestId;
    RewardType rewardType{};
    std::string assetId;
    float count = 0;
    int randomRange = 0;  // percent of `count`, either way

    ENGINE_FIELDS(ChestRewardRow, chestType, chestId, rewardType, assetId, count, randomRange)
};

struct StageChestRewardRow {
    RewardRow rewardRow;
    std::optional<SplitWeightData> splitWeightData;

    ENGINE_FIELDS(StageChestRewardRow, rewardRow, splitWeightData)
};

/// A row of "stage_chest_rewards": the contents of one of a stage's three chests.
struct StageChestRewards {
    int stageNumber = 0;
    int chestIndex = 0;
    std::vector<StageChestRewardRow> rewards;

    ENGINE_FIELDS(StageChestRewards, stageNumber, chestIndex, rewards)
};

struct GemChance {
    RareType rareType{};
    float chance = 0;

    ENGINE_FIELDS(GemChance, rareType, chance)
};

/// A row of "stage_gem_rewards": the gems that a stage can drop.
struct StageGemRewards {
    int stageNumber = 0;
    std::vector<GemChance> chances;
    RareType ifEmptyDrop{};

    ENGINE_FIELDS(StageGemRewards, stageNumber, chances, ifEmptyDrop)
};

}  // namespace boot
