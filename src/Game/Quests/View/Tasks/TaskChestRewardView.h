/*
 * Declares the chest widget of a task section. Its owner calls Initialize, then SetProgress
 * whenever the numbers or the state change, and subscribes to OnCollectChestTap to do the actual
 * collecting. The widget itself never changes the stored state.
 */
#pragma once

#include "Game/Boot/GameData/Enums/RewardEnums.h"
#include "Game/Boot/GameData/Enums/TaskEnums.h"
#include "Game/Quests/View/Components/TaskProgressBarView.h"
#include "Game/Rewards/Variations/ChestReward.h"

namespace rewards {
class ChestImageToggle;
}

namespace quests {

/// The chest of a page, which opens once enough of the page's tasks are finished.
class TaskChestRewardView final : public engine::Component {
public:
    void Initialize(std::shared_ptr<rewards::ChestReward> chestReward,
                    boot::PlayerTaskSectionType sectionType);
    // False until Initialize has received a chest; Tap does nothing before that.
    bool IsInitialized() const { return _chestReward != nullptr; }

    void SetProgress(int currentValue, int targetValue, boot::RewardCollectionState state);
    /// By the stored state of its section.
    bool IsReadyToCollect() const;
    void Tap();

    // Carries the section along with the chest, so one handler can serve several chests.
    engine::Event<std::shared_ptr<rewards::ChestReward>, boot::PlayerTaskSectionType> OnCollectChestTap;

private:
    void WhenEnabled() override;
    void Refresh();
    void ShowChest();

    engine::Ref<TaskProgressBarView> progressView;
    engine::Ref<rewards::RewardImagesConfig> rewardsImageConfig;
    engine::Ref<engine::SceneObject> collectedTextState;
    engine::Ref<engine::SceneObject> progressTextState;
    engine::Ref<engine::SceneObject> collectAvailableTextState;
    engine::Ref<engine::SceneObject> glow;
    engine::Ref<engine::SceneObject> chestOpenParent;
    engine::Ref<ui::Image> chestImageField;
    std::shared_ptr<rewards::ChestReward> _chestReward;
    boot::PlayerTaskSectionType _section{};
    // The last values passed to SetProgress, kept for redrawing when the widget is enabled again.
    int _currentValue = 0;
    int _targetValue = 0;
    boot::RewardCollectionState _state = boot::RewardCollectionState::Locked;
    // Null until the first draw, which is also how WhenEnabled knows that there is nothing to
    // redraw yet.
    engine::Ref<rewards::ChestImageToggle> _spawnedChestToggle;

    ENGINE_FIELDS(TaskChestRewardView, progressView, rewardsImageConfig, collectedTextState,
                  progressTextState, collectAvailableTextState, glow, chestOpenParent, chestImageField)
};

}  // namespace quests
