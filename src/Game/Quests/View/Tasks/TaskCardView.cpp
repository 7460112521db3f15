/*
 * Fills the shared part of a task card and switches it between its states. Initialize must run
 * first, because progress updates read the target value from the stored task.
 */
#include "Game/Quests/View/Tasks/TaskCardView.h"

#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Rewards/Items/RewardItem.h"
#include "Game/Rewards/RewardService.h"

namespace quests {

rewards::RewardPtr TaskCardView::FirstRewardOf(const PlayerTask& task,
                                               const rewards::RewardService& rewardService,
                                               const engine::Object& sender) {
    const rewards::RewardList all = rewardService.CreateRewards(task.RewardData());
    if (all.empty()) {
        common::Logger::LogError(&sender, "Failed to get reward form RewardData for task: " + task.Id());
        return nullptr;
    }
    // Only the first reward counts; of a list of three, the other two are dropped.
    return all.front();
}

void TaskCardView::Initialize(const PlayerTask& task, const rewards::RewardPtr& reward) {
    _task = task;
    titleFiled->SetText(task.Title());
    CreateReward(reward);
    UpdateProgress(0);
}

void TaskCardView::SetState(PlayerTaskStateType stateType) {
    using enum PlayerTaskStateType;
    if (stateType == Disabled) {
        return;
    }
    // Checked before anything is switched, so a bad value leaves the card as it was.
    if (stateType != Active && stateType != CanCollect && stateType != Collected) {
        throw engine::ArgumentOutOfRangeError("stateType");
    }
    // Exactly one of the three parts stays on: for CanCollect the button shows, while the
    // collected text and the reward display are hidden.
    EnableCollectButton(stateType == CanCollect);
    EnableCollectedState(stateType == Collected);
    EnableActiveState(stateType == Active);
}

void TaskCardView::CreateReward(const rewards::RewardPtr& reward) {
    EnableActiveState(true);
    // Clears the previous item, so a card initialized twice does not show two rewards.
    rewardsContainer->DestroyChildren();
    rewardsPrefab.Instantiate(rewardsContainer)->Initialize(reward, false);
}

}  // namespace quests
