/*
 * Readies the castle, starts the interface and the stage title, and at last takes the loading
 * screen away, each as a start-up step of its own. The castle and title steps read the current
 * match, so its data must be set up before they run.
 */
#include "Game/Flow/Initializations/ScenePreconditions.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Battlefield/LevelViews/LevelViewLinksProvider.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Flow/UIScripts/CoreGUI.h"
#include "Game/Flow/UIScripts/CoreUILinks.h"
#include "Game/Flow/UIScripts/LevelStartUIAnimation.h"

namespace flow {

ENGINE_REGISTER(InitializeTowerPrecondition)
ENGINE_REGISTER(CoreGUIPrecondition)
ENGINE_REGISTER(LevelStartUIAnimationPrecondition)
ENGINE_REGISTER(FinishStartupPrecondition)

engine::Routine InitializeTowerPrecondition::Setup() {
    const engine::Ref<battlefield::Health> health = levelViewLinksProvider->LevelViewLinks()->CastleHealth();
    health->Initialize(battlefield::MatchDataProvider::CurrentMatch().Health);
    // The lock comes off only once the match's health is in place.
    health->SetHealthLocked(false);
    Complete();
    co_return;
}

engine::Routine CoreGUIPrecondition::Setup() {
    boot::CoreGameContext::Instance()->CoreUILinks()->CoreGUI()->Show();
    Complete();
    co_return;
}

engine::Routine LevelStartUIAnimationPrecondition::Setup() {
    const engine::Ref<boot::StageConfig> stage = battlefield::MatchDataProvider::CurrentMatch().StageConfig;
    // The tutorial skips the title but still reaches `Complete`, so the step counts as done either
    // way.
    if (!stage->isTutorial) {
        boot::CoreGameContext::Instance()->CoreUILinks()->LevelStartUIAnimation()->StartAnimation(stage);
    }
    Complete();
    co_return;
}

engine::Routine FinishStartupPrecondition::Setup() {
    // The loading screen stays up for this delay, 2 seconds by default, and the step is not
    // complete until it is gone.
    co_await engine::Seconds(delaySeconds);
    loadingScreen->SetActive(false);
    Complete();
}

}  // namespace flow
