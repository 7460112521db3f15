#pragma once

#include <optional>

#include "Engine/Scene/Template.h"
#include "Game/Quests/PlayerTask.h"
#include "Game/Quests/View/Components/TaskProgressBarView.h"
#include "Game/Rewards/Variations/Reward.h"

namespace rewards {
class RewardItemBase;
class RewardService;
}  // namespace rewards

namespace quests {

/// What a task's card in the window and the one on the main screen share: title, progress, reward and state.
class TaskCardView : public engine::Component {
public:
    /// The reward that a task's card shows and pays. Without one it logs an error in `sender`'s name.
    static rewards::RewardPtr FirstRewardOf(const PlayerTask& task,
                                            const rewards::RewardService& rewardService,
                                            const engine::Object& sender);

    virtual void Initialize(const PlayerTask& task, const rewards::RewardPtr& reward);
    /// `Disabled` changes nothing.
    void SetState(PlayerTaskStateType stateType);
    void UpdateProgress(int currentProgress) {
        taskProgressBarView->SetProgress(currentProgress, Task().TargetValue());
    }

    const PlayerTask& Task() const { return _task.value(); }

private:
    virtual void EnableCollectButton(bool enable) = 0;
    void EnableCollectedState(bool enable) { collectedText->SetActive(enable); }
    void EnableActiveState(bool enable) { rewardsContainer->SetActive(enable); }
    void CreateReward(const rewards::RewardPtr& reward);

    engine::Ref<ui::Text> titleFiled;
    engine::Template<rewards::RewardItemBase> rewardsPrefab;
    engine::Ref<engine::SceneObject> rewardsContainer;
    engine::Ref<engine::SceneObject> collectedText;
    engine::Ref<TaskProgressBarView> taskProgressBarView;
    std::optional<PlayerTask> _task;

    ENGINE_FIELDS(TaskCardView, titleFiled, rewardsPrefab, rewardsContainer, collectedText,
                  taskProgressBarView)
};

}  // namespace quests
