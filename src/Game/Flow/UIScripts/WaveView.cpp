/*
 * Picks a banner text by wave type, shows it and hides it again after a delay.
 */
#include "Game/Flow/UIScripts/WaveView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Helpers/CoroutineHelpers.h"

namespace flow {

ENGINE_REGISTER(WaveView)

void WaveView::NewWaveUpdate(battlefield::WaveType waveType) {
    switch (waveType) {
        case battlefield::WaveType::Common:
            // A banner that is already up stays, and its timer runs on.
            return;
        case battlefield::WaveType::Elite:
            return ShowWaveText(eliteWaveText);
        case battlefield::WaveType::Boss:
            return ShowWaveText(bossWaveText);
    }
    throw engine::ArgumentOutOfRangeError("waveType");
}

void WaveView::ShowWaveText(std::string text) {
    // An earlier timer would hide the new text too soon: with a delay of 3 seconds, a text shown 2
    // seconds after another would vanish after 1.
    StopRoutine();
    waveText->SetText(std::move(text));
    popUpUiContainer->Show();
    _autoHide =
        Start(common::CoroutineHelpers::WaitForSeconds(autohideDelay, [this] { popUpUiContainer->Hide(); }));
}

}  // namespace flow
