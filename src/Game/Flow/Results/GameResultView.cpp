/*
 * Activates the stage-clear panel at once, then fills and shows it after a delay, for a win or a
 * loss. The panel is not told which it was, but works it out from the wave counts.
 */
#include "Game/Flow/Results/GameResultView.h"

#include "Engine/Assets/Register.h"
#include "Game/Flow/Results/StageClearView.h"

namespace flow {

ENGINE_REGISTER(GameResultView, &GameResultView::GoToMeta, &GameResultView::RestartLevel)

engine::Routine GameResultView::ShowWinState(int totalWaves, int bestThanPlayers, int gold, int gems) {
    stageClearView->EnableView();
    co_await engine::Seconds(delayShowView);
    // A win fills in the total three times: with 10 waves, passed and best are 10 too.
    stageClearView->Show(totalWaves, totalWaves, totalWaves, bestThanPlayers, gold, gems);
}

engine::Routine GameResultView::ShowLoseState(int wavesComplete, int totalWaves, int bestResult,
                                              int bestThanPlayers, int gold, int gems,
                                              battlefield::GameOverReason gameOverReason) {
    stageClearView->EnableView();
    // Giving up has the shorter wait, by default 0.5 seconds instead of 2.
    co_await engine::Seconds(gameOverReason == battlefield::GameOverReason::GiveUp ? giveUpDelayShowView
                                                                                   : delayShowView);
    stageClearView->Show(totalWaves, wavesComplete, bestResult, bestThanPlayers, gold, gems);
}

void GameResultView::RestartLevel() {
    boot::SceneRouter::ReloadCurrentSceneAsync();
}

}  // namespace flow
