/*
 * Fills the player's level panel from the game data. A change in player progress, received level
 * rewards, the main view starting to show and the first update all lead to the same Refresh. It
 * reads level, experience and waiting rewards anew and keeps no state between calls, so repeated
 * calls do no harm.
 */
#include "Game/Flow/UIScripts/Panels/LevelInfoViewController.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Rewards/Progressions/ProgressService.h"
#include "Game/Rewards/RewardService.h"

namespace flow {

ENGINE_REGISTER(LevelInfoViewController)

void LevelInfoViewController::WhenCreated() {
    progressService->OnPlayerProgressChanged.Subscribe(this, &LevelInfoViewController::Refresh);
    rewardService->OnReceivedLevelRewards.Subscribe(this, &LevelInfoViewController::Refresh);
}

void LevelInfoViewController::WhenEnabled() {
    mainView->showStarted.SubscribeWhileEnabled(this, &LevelInfoViewController::Refresh);
}

void LevelInfoViewController::Refresh() {
    const boot::GameDataService& data = boot::GameDataService::Instance();
    const rewards::PlayerProgressState& state = data.PlayerProgress().PlayerProgressState();
    const int goal = state.NextLevelExperienceGoal;
    levelNum->SetText(std::to_string(data.PlayerProgress().Level()));
    // A goal of zero or less can't be divided by, so the bar is full then. With 30 experience
    // towards a goal of 120 the value is 0.25.
    slider->SetValue(goal > 0 ? static_cast<float>(state.CurrentLevelExperience) / static_cast<float>(goal)
                              : 1);
    sliderText->SetText(engine::Format(sliderTextFormat, state.CurrentLevelExperience, goal));

    const int waiting = data.PlayerResources().AvailableRewards(boot::ProgressType::Experience);
    for (const engine::Ref<engine::SceneObject>& view : rewardAvailableViews) {
        view->SetActive(waiting > 0);
    }
    for (const engine::Ref<engine::SceneObject>& view : rewardNotAvailableViews) {
        view->SetActive(waiting == 0);
    }
    // At zero the counter keeps its former text, and the views above show that nothing waits.
    if (waiting > 0) {
        rewardsCounter->SetText(std::to_string(waiting));
    }
}

}  // namespace flow
