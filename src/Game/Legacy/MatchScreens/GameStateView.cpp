/*
 * Presents a two-player match from introduction to result. A routine started by
 * ShowStartMatchUxAnimations plays the introduction and then brings in the interface, waiting out
 * the seconds that each step returns. That call must come first, because it stores the two players
 * and the local team that the turn and game-over handlers read later. The remaining methods are
 * plain refreshes that push the state they are given into the text, timers, labels and result
 * window.
 */
#include "Game/Legacy/MatchScreens/GameStateView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Strings.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/Text.h"
#include "Game/Flow/Windows/DebugTools.h"
#include "Game/Legacy/MatchScreens/GameOverWindow.h"
#include "Game/Legacy/MatchScreens/PlayerOrOpponentView.h"
#include "Game/Legacy/MatchScreens/PlayerTimer.h"
#include "Game/Legacy/MatchScreens/StartMatchScreen.h"

namespace legacy {

namespace {

void RefreshLabel(PlayerOrOpponentView& label, bool isShown, bool isForPlayer) {
    if (!isShown) {
        label.HideCurrent();
    } else if (isForPlayer) {
        label.ShowPlayer();
    } else {
        label.ShowOpponent();
    }
}

}  // namespace

ENGINE_REGISTER(GameStateView)

void GameStateView::ShowStartMatchUxAnimations(common::PlayerCoreData localPlayer,
                                               common::PlayerCoreData opponent,
                                               boot::FigureTeam localPlayerTeam,
                                               std::function<void()> matchUIReadyCallback) {
    // The routine reads both players from the members, not from arguments, so they are stored
    // before it starts.
    _localPlayer = std::move(localPlayer);
    _opponent = std::move(opponent);
    _localPlayerTeam = localPlayerTeam;
    playerTimer->Init(_localPlayer.PlayerNickname);
    opponentTimer->Init(_opponent.PlayerNickname);
    Start(Introduce(std::move(matchUIReadyCallback)));
}

engine::Routine GameStateView::Introduce(std::function<void()> matchUIReadyCallback) {
    // The turn text stays off until the first OnStepStart enables it again.
    turnText->SetEnabled(false);
    co_await engine::Seconds(startMatchScreen->ShowStartMatchScreen(_localPlayer, _opponent));
    co_await engine::Seconds(ShowGamePlayUI());
    // Calling an empty std::function throws, so a caller may pass none.
    if (matchUIReadyCallback) {
        matchUIReadyCallback();
    }
}

float GameStateView::ShowGamePlayUI() {
    if (debugTools->IsFastStartScreenEnabled()) {
        mainGameplayUiContainer->ShowAtOnce();
        spellsUiContainer->ShowAtOnce();
        return StartMatchScreen::FastStartDuration;
    }
    mainGameplayUiContainer->Show();
    spellsUiContainer->Show();
    // Both containers appear at the same time, so the wait is the longer of the two: 0.4 and 0.6
    // seconds give 0.6, not 1.0.
    return std::max(mainGameplayUiContainer->ShowDuration(), spellsUiContainer->ShowDuration());
}

void GameStateView::OnStepStart(boot::FigureTeam teamToMove) {
    turnText->SetEnabled(true);
    turnText->SetText(engine::ToUpper(engine::Format("{0} turn", teamToMove)));
    // Both timers get the same value, and each compares it with its own isPlayer. On the local
    // player's turn, true lights the timer whose isPlayer is true and dims the other.
    playerTimer->ChangeMoveStatus(teamToMove == _localPlayerTeam);
    opponentTimer->ChangeMoveStatus(teamToMove == _localPlayerTeam);
}

void GameStateView::RefreshCheckAndMateLabels(bool inCheck, bool playerChecked, bool inMate,
                                              bool playerMated) {
    RefreshLabel(*checkView, inCheck, playerChecked);
    RefreshLabel(*mateView, inMate, playerMated);
}

void GameStateView::OnGameOver(boot::MatchResult matchResult, int playerChangeRank, int opponentChangeRank) {
    gameOverWindow->Show({matchResult, _localPlayer, playerChangeRank, _opponent, opponentChangeRank});
}

}  // namespace legacy
