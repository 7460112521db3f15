/*
 * Adds collecting to the shared task card: a button that shows the reward, a tap event and a hide
 * animation. The reward given to Initialize is kept and handed out again with each tap, so
 * Initialize has to come before any tap.
 */
#include "Game/Quests/View/Tasks/PlayerTaskView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Animation.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Rewards/Configs/RewardImagesConfig.h"
#include "Game/Rewards/Items/RewardItem.h"

namespace quests {

ENGINE_REGISTER(TaskCollectButtonView)
ENGINE_REGISTER(PlayerTaskView, &PlayerTaskView::OnCollectTap)

void TaskCollectButtonView::Initialize(const rewards::RewardPtr& reward) {
    textFiled->SetText(std::to_string(reward->Count));
    // Without a picture, the icon keeps the sprite it already had.
    if (const engine::Sprite image = GetRewardImage(reward)) {
        iconField->SetSprite(image);
    }
}

engine::Sprite TaskCollectButtonView::GetRewardImage(const rewards::RewardPtr& reward) const {
    return rewards::Reward::TryGetRewardSprite(reward, *rewardsImageConfig, *spellsConfig);
}

void PlayerTaskView::Initialize(const PlayerTask& task, const rewards::RewardPtr& reward) {
    // The base stores the task, which OnCollectTap later reads through Task().
    TaskCardView::Initialize(task, reward);
    _reward = reward;
    collectButton->Initialize(reward);
}

void PlayerTaskView::OnCollectTap() {
    OnCollectTapAction.Raise(Task(), _reward);
    collectResourceParticles->PlayCollectAnimation(_reward, false);
}

void PlayerTaskView::HideAnimation() {
    for (const auto& animator : hideAnimators) {
        animator->Play();
    }
}

void PlayerTaskView::EnableCollectButton(bool enable) {
    // Reached from SetState, so button and switchers are on together in CanCollect and off in
    // Active and Collected.
    collectButton->Owner().SetActive(enable);
    common::SwitchAll(canCollectSwitchers, enable);
}

}  // namespace quests
