/*
 * Lets a designer steer the running match from panel buttons. The match actions look up the
 * level's startup component in the scene and start on it the routine that it returns; without that
 * component they start nothing. Most of the actions then close the panel, while skipping goes to
 * the loader and reloading restarts the scene.
 */
#include "Game/DevelopmentTools/Panel/CoreGdView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/World.h"
#include "Game/Bonuses/Launchers/ExperienceBonusWindowLauncher.h"
#include "Game/Boot/Loader/SceneRouter.h"
#include "Game/Flow/Initializations/LevelStartup.h"

namespace devtools {

ENGINE_REGISTER(CoreGdView, &CoreGdView::Close, &CoreGdView::OnForceWinTap, &CoreGdView::OnForceLoseTap,
                &CoreGdView::SkipLevel, &CoreGdView::GoToNextWave, &CoreGdView::OnReloadSceneTap)

void CoreGdView::FirstUpdate() {
    AddButton("Show bonuses view", "Show bonuses view", [this] { ShowBonuses(1); });
    AddButton("Show 5 bonuses view", "Show 5 bonuses view", [this] { ShowBonuses(5); });
    AddBalanceOptions();
    AddAdvertisingOptions();
}

void CoreGdView::ShowBonuses(int times) {
    if (const auto launcher = engine::FindInScene<bonuses::ExperienceBonusWindowLauncher>()) {
        // The requests are made one after another without waiting in between.
        for (int shown = 0; shown < times; ++shown) {
            launcher->Debug_ForceShowBonuses();
        }
    }
    Close();
}

void CoreGdView::ForceResult(boot::MatchResult result) {
    if (const auto startup = engine::FindInScene<flow::LevelStartup>()) {
        // The startup component hosts the routine, not this view, because the callers close the
        // view straight afterwards and a routine ends with its host.
        startup->Start(startup->ForceResult(result));
    }
}

void CoreGdView::OnForceWinTap() {
    ForceResult(boot::MatchResult::Win);
    Close();
}

void CoreGdView::OnForceLoseTap() {
    ForceResult(boot::MatchResult::Lose);
    Close();
}

void CoreGdView::SkipLevel() {
    ForceResult(boot::MatchResult::Win);
    GoToLoader();
}

void CoreGdView::GoToNextWave() {
    if (const auto startup = engine::FindInScene<flow::LevelStartup>()) {
        startup->Start(startup->Debug_ForceCompleteWave());
    }
    Close();
}

void CoreGdView::OnReloadSceneTap() {
    // Game time returns to normal speed first, so that an altered scale does not carry over into
    // the reloaded scene.
    engine::Time::SetScale(1);
    boot::SceneRouter::ReloadCurrentSceneAsync();
}

}  // namespace devtools
