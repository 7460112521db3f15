/*
 * Fills and shows the end panel, and lets a tap leave the match only once a timer has run out.
 * `_canSkip` links the two: showing clears it, the timer sets it and hiding clears it again.
 */
#include "Game/Flow/Results/StageClearView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Helpers/CoroutineHelpers.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"

namespace flow {

ENGINE_REGISTER(StageClearView, &StageClearView::TapToContinue)

void StageClearView::EnableView() {
    uiContainer->Owner().SetActive(true);
}

void StageClearView::Show(int totalWaves, int passedWaves, int bestResult, int bestThanPlayersPercent,
                          int gold, int gems) {
    // The order of the arguments matters to the template: 10, 4 and 7 read "4/10" passed and
    // "7/10" best.
    progressText->SetText(engine::Format(progressFormat, totalWaves, passedWaves, bestResult));
    playersPercentText->SetText(engine::Format(playersPercentFormat, bestThanPlayersPercent));
    currenciesText->SetText(engine::Format(currenciesFormat, gold, gems));
    // With 4 of 10 waves passed the switchers get false, the look of a loss.
    common::SwitchAll(winLoseSwitchers, passedWaves >= totalWaves);
    uiContainer->Show();
    _canSkip = false;
    Start(DelayedAction(skipAllowDelay, [this] { _canSkip = true; }));
}

void StageClearView::Hide() {
    uiContainer->Hide();
    _canSkip = false;
}

void StageClearView::TapToContinue() {
    if (_canSkip) {
        _exit.Leave();
    }
}

engine::Routine StageClearView::DelayedAction(float delay, std::function<void()> action) {
    return common::CoroutineHelpers::WaitForSeconds(delay, std::move(action));
}

}  // namespace flow
