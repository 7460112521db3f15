/*
 * Fills the texts of a win or a lose panel and then shows its container, so the panel opens with
 * its values in place.
 */
#include "Game/Flow/Results/SimpleResultViews.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/Text.h"

namespace flow {
namespace {

const char* Describe(battlefield::GameOverReason reason) {
    switch (reason) {
        case battlefield::GameOverReason::CastleDestroyed:
            return "Castle Destroyed";
        case battlefield::GameOverReason::TimeOver:
            return "Time Over";
        case battlefield::GameOverReason::GiveUp:
            return "Give Up";
    }
    // A value outside the three cases ends up here, so the text is never empty.
    return "Lose";
}

}  // namespace

ENGINE_REGISTER(WinView)
ENGINE_REGISTER(LoseView)

void WinView::ShowView(int totalWaves) {
    // Both places take the total, so 10 waves read "10/10".
    progressText->SetText(engine::Format(progressTemplate, totalWaves, totalWaves));
    uiContainer->Show();
}

void LoseView::ShowView(battlefield::GameOverReason reason, int wavesComplete, int totalWaves) {
    progressText->SetText(engine::Format(progressTemplate, wavesComplete, totalWaves));
    reasonText->SetText(Describe(reason));
    uiContainer->Show();
}

}  // namespace flow
