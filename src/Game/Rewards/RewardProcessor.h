#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/GearEnums.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"
#include "Game/Rewards/Variations/Reward.h"

namespace hero {
class Inventory;
class SpellCardService;
}  // namespace hero

namespace rewards {

class ChestReward;
class ProgressService;

/// Gives rewards to the player. A `source` is one of `RewardSource`.
class IRewardProcessor {
public:
    virtual ~IRewardProcessor() = default;

    /// Grants one reward without saving. One that is missing or not available is logged and skipped.
    virtual engine::Routine Process(RewardPtr reward, std::string source) = 0;
    /// Grants a held chest's contents, removes the chest and saves. Go through `ChestReward::Open`.
    virtual engine::Routine OpenChestAndSave(std::shared_ptr<ChestReward> chestReward) = 0;
    virtual engine::Routine CollectAndSave(RewardList rewards, std::string source) = 0;
};

/// The one place where rewards change the player's state.
class RewardProcessor final : public engine::Component, public IRewardProcessor {
public:
    engine::Routine Process(RewardPtr reward, std::string source) override;
    engine::Routine OpenChestAndSave(std::shared_ptr<ChestReward> chestReward) override;
    engine::Routine CollectAndSave(RewardList rewards, std::string source) override;

    /// These three report to analytics.
    void LogRewards(const std::string& source) const;
    static void LogAccrual(const std::string& currencyName, int count, const std::string& source);
    static void LogGemRewards(const std::string& runeId, int count, boot::GearType gearType,
                              boot::RareType rareType, const std::string& source);

private:
    void GrantItem(const Reward& reward, const std::string& source);
    engine::Routine Save();

    engine::Ref<hero::SpellCardService> spellCardService;
    engine::Ref<ProgressService> progressService;
    engine::Ref<hero::Inventory> inventory;

    ENGINE_FIELDS(RewardProcessor, spellCardService, progressService, inventory)
};

}  // namespace rewards
