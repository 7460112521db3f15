#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Routines/Routine.h"
#include "Game/Boot/GameData/Records/RewardsData.h"
#include "Game/Rewards/Variations/Reward.h"

namespace rewards {

class RewardProcessor;

/// A chest. Granting it only puts it among the player's held chests; opening it grants its contents.
class ChestReward final : public Reward {
public:
    /// An empty id gets a fresh one.
    ChestReward(RewardList rewards, boot::ChestType chestType, std::string id);

    /// Grants the contents, once; a second opening logs an error.
    engine::Routine Open(engine::Ref<RewardProcessor> rewardProcessor);
    /// Its place among the held chests: scrolls, shards, wealth, then the rest.
    int GetOrder() const;

    /// A record has no place for progress or for another chest, so those contents are dropped.
    boot::ChestRewardData ToRecord() const;
    std::unique_ptr<boot::IRewardData> Serialize() const override;
    /// Multiplies the contents; there is still one chest.
    void MultiplyCount(float multiplier) override;
    engine::Sprite GetRewardSprite(const RewardImagesConfig&,
                                   const casting::SpellCollectionConfig&) const override;

    const std::string Id;
    const boot::ChestType ChestType;
    const RewardList Rewards;
    bool RewardCollected = false;
    float Multiplied = 1;
};

}  // namespace rewards
