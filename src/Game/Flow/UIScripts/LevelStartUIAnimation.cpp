/*
 * Plays the stage title once: fills the labels while hidden, shows them after a delay, holds them,
 * and hides them.
 */
#include "Game/Flow/UIScripts/LevelStartUIAnimation.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Container.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Flow/UIScripts/CoreStageInfo.h"

namespace flow {

ENGINE_REGISTER(LevelStartUIAnimation)

engine::RoutineHandle LevelStartUIAnimation::StartAnimation(engine::Ref<boot::StageConfig> stageConfig) {
    uiContainer->Owner().SetActive(true);
    return Start(Animate(stageConfig));
}

engine::Routine LevelStartUIAnimation::Animate(engine::Ref<boot::StageConfig> stageConfig) {
    // Keeps the title out of sight during the opening delay.
    uiContainer->HideAtOnce();
    coreStageInfo->SetUp(*stageConfig);
    co_await engine::Seconds(beforeStartDelay);
    uiContainer->Show();
    // The hold counts from the end of the show animation. If showing takes 0.5 seconds, the
    // default 0.3 puts the hide 0.8 seconds after Show.
    co_await engine::Seconds(uiContainer->ShowDuration() + beforeHideDelay);
    uiContainer->Hide();
}

}  // namespace flow
