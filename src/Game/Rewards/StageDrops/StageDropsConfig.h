#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Math.h"
#include "Game/Boot/GameData/Tables/RewardRows.h"

namespace rewards {

/// A value that is paid from some level on. Every level here is the one reached inside the match.
struct DropPair {
    int level = 0;
    int value = 0;

    ENGINE_FIELDS(DropPair, level, value)
};

/// Shards for random cards of one rarity.
struct ShardDrop {
    int level = 0;
    boot::RareType rarity{};
    int fixedDrop = 0;
    float income = 0;  // more shards for each level
    int chance = 0;    // percent; each hundred is one card, and the cards share the shards

    ENGINE_FIELDS(ShardDrop, level, rarity, fixedDrop, income, chance)
};

/// What a match on one stage pays.
struct StageDropsData {
    /// What the enemies of that many waves carry.
    int GoldLoot(int wavesCount) const { return goldIncome * wavesCount; }
    int GemsLoot(int wavesCount) const {
        return engine::FloorToInt(gemsIncome * static_cast<float>(wavesCount));
    }

    int stageNumber = 0;
    DropPair experience;
    DropPair bluePrint;
    DropPair gembox;
    DropPair gold;  // these two come on top of what was picked up
    DropPair gems;
    int goldIncome = 0;  // these two size the loot of each wave
    float gemsIncome = 0;
    std::vector<ShardDrop> shardDrops;
    boot::SplitWeightData blueprintSplitWeightData;

    ENGINE_FIELDS(StageDropsData, stageNumber, experience, bluePrint, gembox, gold, gems, goldIncome,
                  gemsIncome, shardDrops, blueprintSplitWeightData)
};

/// The drops of all stages.
class StageDropsConfig final : public engine::Asset {
public:
    void Editor_Setup(std::vector<StageDropsData> newDropData) { dropData = std::move(newDropData); }

    std::vector<StageDropsData> dropData;

    ENGINE_FIELDS(StageDropsConfig, dropData)
};

}  // namespace rewards
