/*
 * Shows a section's chest as locked, ready or collected, and reports a tap when it can be
 * collected. Initialize supplies the chest and its section, and SetProgress stores the numbers and
 * state before drawing them. Those stored values let WhenEnabled redraw the chest without asking
 * the caller again.
 */
#include "Game/Quests/View/Tasks/TaskChestRewardView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Quests/View/Sections/ChestProcessor.h"
#include "Game/Rewards/Configs/RewardImagesConfig.h"
#include "Game/Rewards/Widgets/ChestImageToggle.h"

namespace quests {

using enum boot::RewardCollectionState;

ENGINE_REGISTER(TaskChestRewardView, &TaskChestRewardView::Tap)

void TaskChestRewardView::Initialize(std::shared_ptr<rewards::ChestReward> chestReward,
                                     boot::PlayerTaskSectionType sectionType) {
    engine::Guarded([&] {
        // Comes before the assignments, so a null chest leaves the earlier chest and section in
        // place.
        engine::Require(chestReward, "chestReward");
        _chestReward = chestReward;
        _section = sectionType;
    });
}

void TaskChestRewardView::SetProgress(int currentValue, int targetValue, boot::RewardCollectionState state) {
    _currentValue = currentValue;
    _targetValue = targetValue;
    _state = state;
    // Each state turns on one text: progress for Locked, the collect prompt (with the glow) for
    // Unlocked, the collected text for Collected.
    progressTextState->SetActive(state == Locked);
    collectAvailableTextState->SetActive(state == Unlocked);
    glow->SetActive(state == Unlocked);
    collectedTextState->SetActive(state == Collected);
    Refresh();
}

bool TaskChestRewardView::IsReadyToCollect() const {
    return ChestProcessor::StoredState(_section) == Unlocked;
}

void TaskChestRewardView::Tap() {
    // Asks for the stored state instead of using _state, which is only what was last drawn.
    if (_chestReward && IsReadyToCollect()) {
        OnCollectChestTap.Raise(_chestReward, _section);
    }
}

void TaskChestRewardView::WhenEnabled() {
    // The chest's animator forgets its state while another tab is shown.
    if (_spawnedChestToggle) {
        Refresh();
    }
}

void TaskChestRewardView::Refresh() {
    engine::Guarded([this] {
        // Needs the chest from Initialize, and runs before the progress bar is updated.
        ShowChest();
        progressView->SetProgress(_currentValue, _targetValue);
    });
}

void TaskChestRewardView::ShowChest() {
    const boot::ChestType type = engine::Require(_chestReward, "_chestReward").ChestType;
    const rewards::ChestImages& images =
        engine::Require(rewards::FindView(rewardsImageConfig->chestViews, type), "chestImages");
    chestImageField->SetSprite(_state == Collected ? images.openState : images.closeState);
    // Created on the first draw and reused afterwards, so redrawing does not pile up chests.
    if (!_spawnedChestToggle) {
        _spawnedChestToggle = images.chestImagePrefabForOpen.Instantiate(chestOpenParent);
        // Anchors at 0 and 1 with zero offsets stretch the chest over its whole parent.
        _spawnedChestToggle->GetRect().SetAnchors({0, 0}, {1, 1});
        _spawnedChestToggle->GetRect().SetOffsets({}, {});
        _spawnedChestToggle->ForceUpdateParticlesScale();
    }
    // The open or closed pose is set first, then the motion. Unlocked gives a closed, shaking
    // chest; Locked a closed, idle one; Collected an open, idle one.
    _state == Collected ? _spawnedChestToggle->SetOpened(false) : _spawnedChestToggle->SetClosed();
    _state == Unlocked ? _spawnedChestToggle->PlayShakeClosedAnimation() : _spawnedChestToggle->SetIdle();
}

}  // namespace quests
