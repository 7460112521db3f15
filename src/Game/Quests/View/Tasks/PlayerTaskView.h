/*
 * Declares the card used in the tasks window and its collect button. The card decides nothing
 * about payment: it raises OnCollectTapAction with its task and reward, and the subscriber checks
 * the stored state and pays.
 */
#pragma once

#include "Game/Common/Switchers/AbstractSwitcher.h"
#include "Game/Quests/View/Components/CollectResourceParticles.h"
#include "Game/Quests/View/Tasks/TaskCardView.h"

namespace quests {

/// Shows on a card's collect button what it pays.
class TaskCollectButtonView final : public engine::Component {
public:
    void Initialize(const rewards::RewardPtr& reward);

private:
    engine::Sprite GetRewardImage(const rewards::RewardPtr& reward) const;

    engine::Ref<ui::Text> textFiled;
    engine::Ref<ui::Image> iconField;
    engine::Ref<rewards::RewardImagesConfig> rewardsImageConfig;
    engine::Ref<casting::SpellCollectionConfig> spellsConfig;

    ENGINE_FIELDS(TaskCollectButtonView, textFiled, iconField, rewardsImageConfig, spellsConfig)
};

/// One task in the tasks window.
class PlayerTaskView final : public TaskCardView {
public:
    void Initialize(const PlayerTask& task, const rewards::RewardPtr& reward) override;

    void OnCollectTap();
    void HideAnimation();
    float HideDuration() const { return hideDuration; }

    engine::Event<PlayerTask, rewards::RewardPtr> OnCollectTapAction;

private:
    void EnableCollectButton(bool enable) override;

    engine::Ref<TaskCollectButtonView> collectButton;
    engine::Ref<CollectResourceParticles> collectResourceParticles;
    std::vector<engine::Ref<ui::Animation>> hideAnimators;
    // In seconds, and not derived from hideAnimators. The section destroys the card after this
    // time, so it must be no shorter than the longest animation, or that one is cut off.
    float hideDuration = 2;
    std::vector<engine::Ref<common::AbstractSwitcher>> canCollectSwitchers;
    // The same reward that the button displays, so what is shown is what is passed on.
    rewards::RewardPtr _reward;

    ENGINE_FIELDS(PlayerTaskView, collectButton, collectResourceParticles, hideAnimators, hideDuration,
                  canCollectSwitchers)
};

}  // namespace quests
