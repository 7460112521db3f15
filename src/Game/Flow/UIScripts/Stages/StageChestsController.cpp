/*
 * Fills the slider and chest views of a stage from the player's progress and the chest reward
 * table. Refresh lets the model unlock chests for the grade, then sets up each view with its state
 * and a newly built reward. GetStageReward finds the table row for a stage and chest index, and
 * AddContents turns each entry of that row into rewards.
 */
#include "Game/Flow/UIScripts/Stages/StageChestsController.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Ui/Slider.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Flow/UIScripts/Stages/StageChestView.h"
#include "Game/Rewards/Generation/BlueprintRewardProvider.h"
#include "Game/Rewards/RewardService.h"

namespace flow {

ENGINE_REGISTER(StageChestsController)

namespace {

void AddContents(rewards::RewardList& contents, const boot::StageChestRewardRow& entry) {
    // Blueprint entries are worked out from the split weights and the count, with default weights
    // when the entry has none. Other types go through the reward service's own provider.
    if (entry.rewardRow.type == boot::RewardType::BluePrint) {
        const boot::SplitWeightData split = entry.splitWeightData.value_or(boot::SplitWeightData());
        rewards::AddAll(contents, rewards::BlueprintRewardProvider().CalculateBlueprintsRewards(
                                      split, entry.rewardRow.count));
    } else {
        const rewards::RewardProvider& provider =
            boot::MetaGameContext::Instance()->RewardService()->RewardProvider();
        rewards::AddIfAny(contents, provider.CreateReward(entry.rewardRow));
    }
}

}  // namespace

void StageChestsController::Refresh(const boot::StageConfig& stage) {
    boot::StageProgressModel& stages = boot::GameDataService::Instance().StageProgressModel();
    const std::optional<boot::StageProgress> grade = stages.GetStageProgress(stage.stageNumber);
    // The grade as a share of the top one: Excellent gives 1 and no grade gives 0. Both sides are
    // cast, as whole-number division would drop the fraction.
    slider->SetValue(grade ? static_cast<float>(*grade) / static_cast<float>(boot::StageProgress::Excellent)
                           : 0);
    // This has to come before the loop, which reads the chest states that it may change.
    if (grade) {
        stages.UnlockChestsIfNeed(stage.stageNumber, *grade);
    }
    for (int index = 0; index < engine::Count(views); ++index) {
        views[index]->Setup(stage.stageNumber, GetStageReward(stage, index),
                            stages.GetChestState(stage.stageNumber, index), index);
    }
}

std::shared_ptr<rewards::ChestReward> StageChestsController::GetStageReward(const boot::StageConfig& stage,
                                                                            int chestIndex) {
    const auto* row = engine::FindIf(
        boot::GameDataService::Instance().StageChestRewards(), [&](const boot::StageChestRewards& chest) {
            return chest.stageNumber == stage.stageNumber && chest.chestIndex == chestIndex;
        });
    rewards::RewardList contents;
    if (row) {
        // Entries add to one shared list, so a chest can hold the rewards of several entries.
        for (const boot::StageChestRewardRow& entry : row->rewards) {
            AddContents(contents, entry);
        }
    }
    return rewards::RewardFactory().CreateChestReward(std::move(contents), boot::ChestType::Stage);
}

}  // namespace flow
