/*
 * Shows a finished match's result and leads the player out. `Show` turns the result into text and
 * picks the win or lose state; that state sets the common look through `SetLook`, then fills both
 * ribbons with opposite views. Only after that does the window become visible. `ExitToLobby` marks
 * the match as over before leaving through `_exit`.
 */
#include "Game/Legacy/MatchScreens/GameOverWindow.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/Text.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Flow/Windows/RectAnchorsSwitcher.h"
#include "Game/Store/SupportChest/SupportChestController.h"

namespace legacy {

using boot::MatchResult;

ENGINE_REGISTER(GameOverWindow, &GameOverWindow::Hide, &GameOverWindow::ExitToLobby)

std::string GameOverWindow::GetResultText(MatchResult matchResult) {
    switch (matchResult) {
        case MatchResult::Win:
            return "Victory";
        case MatchResult::Lose:
        case MatchResult::GiveUp:
            return "Defeat";
        case MatchResult::Leave:
            return "Leave";
        case MatchResult::Error:
            return "Error";
    }
    // Reached only by a value outside the enum's listed cases, as each case returns.
    throw engine::ArgumentOutOfRangeError("matchResult");
}

void GameOverWindow::Show(const GameOverViewData& data) {
    // Throws for an unknown result before anything in the window has changed.
    const std::string resultText = GetResultText(data.MatchResult);
    gameOverTextWinLose->SetText(resultText);
    gameOverTextDraw->SetText(resultText);
    // By now both texts already read "Error", but the window has not been activated.
    if (data.MatchResult == MatchResult::Error) {
        throw engine::ArgumentOutOfRangeError("MatchResult");
    }
    // `GiveUp` and `Leave` get the losing look too, though `Leave` keeps its own text.
    data.MatchResult == MatchResult::Win ? SetWinState(data) : SetLoseState(data);
    Owner().SetActive(true);
    uiContainer->Show();
}

void GameOverWindow::Hide() {
    uiContainer->Hide();
}

void GameOverWindow::ExitToLobby() {
    // A second call while leaving does nothing, so the match isn't marked again.
    if (_exit.IsLeaving()) {
        return;
    }
    // The provider may be absent; the exit goes ahead all the same.
    if (battlefield::MatchDataProvider::IsExist()) {
        battlefield::MatchDataProvider::Instance().SetMatchOvered();
    }
    _exit.Leave();
}

void GameOverWindow::SetWinState(const GameOverViewData& data) {
    SetLook(PlayerRibbonView::Win, winResultColor);
    playerRibbon->SetWinView(data.PlayerCoreData, data.PlayerRankChange);
    opponentRibbon->SetLoseView(data.OpponentCoreData, data.OpponentRankChange);
}

void GameOverWindow::SetLoseState(const GameOverViewData& data) {
    SetLook(PlayerRibbonView::Lose, loseResultColor);
    playerRibbon->SetLoseView(data.PlayerCoreData, data.PlayerRankChange);
    opponentRibbon->SetWinView(data.OpponentCoreData, data.OpponentRankChange);
    // Must follow `SetLook`, which puts the cards in the second place and would undo this choice.
    if (supportChestController->TryShowSupportChestButton()) {
        playerCardsRectSwitcher->SetFirst();
    }
}

void GameOverWindow::SetDrawState(const GameOverViewData& data) {
    SetLook(PlayerRibbonView::Draw, drawResultColor);
    playerRibbon->SetDrawView(data.PlayerCoreData, data.PlayerRankChange);
    opponentRibbon->SetDrawView(data.OpponentCoreData, data.OpponentRankChange);
}

void GameOverWindow::SetLook(PlayerRibbonView view, engine::Color resultColor) {
    // Every part is set on each call, on or off, so nothing of an earlier look remains.
    playerCardsRectSwitcher->SetSecond();
    gameOverTextWinLose->SetColor(resultColor);
    gameOverTextDraw->SetColor(resultColor);
    winParticles->SetActive(view == PlayerRibbonView::Win);
    loseParticles->SetActive(view == PlayerRibbonView::Lose);
    drawParticles->SetActive(view == PlayerRibbonView::Draw);
    drawnTextsParent->SetActive(view == PlayerRibbonView::Draw);
    // The exact opposite of the line before: one of the two text groups is on at a time.
    gameOverTextWinLose->Owner().SetActive(view != PlayerRibbonView::Draw);
}

}  // namespace legacy
