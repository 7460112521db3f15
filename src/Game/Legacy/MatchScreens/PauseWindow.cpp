/*
 * Opens and closes the pause menu and carries out its choices. Leaving to the lobby goes through
 * FinishMatch, which marks the match data as over before the exit runs, while restarting and
 * quitting do not.
 */
#include "Game/Legacy/MatchScreens/PauseWindow.h"

#include "Engine/Assets/Register.h"
#include "Engine/Runtime.h"
#include "Engine/Ui/Container.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Boot/Loader/SceneRouter.h"
#include "Game/Legacy/BoardMatch/MatchBookkeeping.h"

namespace legacy {

ENGINE_REGISTER(PauseWindow, &PauseWindow::Show, &PauseWindow::Hide, &PauseWindow::Restart,
                &PauseWindow::ExitGame, &PauseWindow::ExitToLobby)

void PauseWindow::Show() {
    Owner().SetActive(true);
    uiContainer->Show();
}

void PauseWindow::Hide() {
    uiContainer->Hide();
}

void PauseWindow::Restart() {
    boot::SceneRouter::ReloadCurrentSceneAsync();
}

void PauseWindow::ExitGame() {
    // This only raises a flag, so the call returns and the window is still there afterwards.
    engine::Single<engine::Lifecycle>().isQuitRequested = true;
}

void PauseWindow::ExitToLobby() {
    FinishMatch([this] { _exit.Leave(); });
}

void PauseWindow::FinishMatch(const std::function<void()>& callback) {
    // Match data may be absent, and the callback runs either way.
    if (battlefield::MatchDataProvider::IsExist()) {
        battlefield::MatchDataProvider::Instance().SetMatchOvered();
    }
    callback();
}

}  // namespace legacy
