/*
 * Drives the two-player match screens without a real match, from four pieces of state: the side to
 * move, the turns left, the player's health and the seconds left of the move. Introduce refills
 * the health and starts the opening animation, whose callback runs Restart. Restart and NextTurn
 * both end in ShowTurn, which refills the clock that Update then counts down. The check, mate and
 * end methods only push sample states to the views and leave that state as it is.
 */
#include "Game/DevelopmentTools/Scenes/TwoPlayerGallery.h"

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Game/Bonuses/Mana/HealthCounterUI.h"
#include "Game/Bonuses/Mana/ManaCounterUI.h"
#include "Game/Bonuses/Mana/ManaService.h"
#include "Game/Legacy/Figures/FigureTeamExtensions.h"
#include "Game/Legacy/MatchScreens/GameOverWindow.h"
#include "Game/Legacy/MatchScreens/GameStateView.h"
#include "Game/Legacy/MatchScreens/PlayerTimer.h"
#include "Game/Legacy/QuestViews/HealthRestartButtonView.h"
#include "Game/Legacy/QuestViews/TurnsLeftView.h"

namespace devtools {

namespace {

constexpr int CalibrationMatches = 5;
constexpr int RatingStake = 24;
constexpr int RestartCost = 1;
constexpr int MaxHealth = 3;
constexpr int Turns = 3;
constexpr float MoveSeconds = 15;

std::string ClockText(float seconds) {
    // Rounds up, so 14.2 seconds show as "0:15", and "0:00" appears only when nothing is left. The
    // fixed "0:" suits values below a minute.
    return fmt::format("0:{:02}", engine::CeilToInt(seconds));
}

}  // namespace

ENGINE_REGISTER(TwoPlayerGallery, &TwoPlayerGallery::Introduce, &TwoPlayerGallery::NextTurn,
                &TwoPlayerGallery::RemoveTurnLimit, &TwoPlayerGallery::Check, &TwoPlayerGallery::Mate,
                &TwoPlayerGallery::End, &TwoPlayerGallery::EndInDraw)

void TwoPlayerGallery::FirstUpdate() {
    restartButton->Initialize(false, RestartCost);
    restartButton->OnRestart.Subscribe(this, &TwoPlayerGallery::PayAndRestart);
    manaService->ForceUpdateUI();
    Introduce(0);
}

void TwoPlayerGallery::Update() {
    // Empty from Introduce until Restart runs, and again after a time-out.
    if (!_secondsLeft) {
        return;
    }
    legacy::PlayerTimer& timer = IsPlayerToMove() ? *playerTimer : *opponentTimer;
    // Clamping lands on exactly 0, which the comparison below relies on: 0.01 left and a frame of
    // 0.016 give 0, not -0.006.
    _secondsLeft = std::max(0.f, *_secondsLeft - engine::Time::Delta());
    timer.UpdateTime(ClockText(*_secondsLeft));
    if (_secondsLeft == 0) {
        timer.SetTimeOut();
        // Emptying the clock makes the time-out fire once. The turn does not pass on by itself;
        // the next ShowTurn starts the clock again.
        _secondsLeft.reset();
    }
}

void TwoPlayerGallery::Introduce(int calibrationMatchesLeft) {
    // Stops a clock left from an earlier run, so that it does not tick on while the opening
    // animation plays.
    _secondsLeft.reset();
    _health = MaxHealth;
    ShowHealth();
    // With 2 matches to go this is {true, 5, 3}, and with 0 it is {false, 5, 5}.
    _player.RankCoreData.CalibrationInfo = {calibrationMatchesLeft > 0, CalibrationMatches,
                                            CalibrationMatches - calibrationMatchesLeft};
    gameStateView->ShowStartMatchUxAnimations(_player, _opponent, boot::FigureTeam::White,
                                              [this] { Restart(); });
}

void TwoPlayerGallery::Restart() {
    _teamToMove = boot::FigureTeam::White;
    _turnsLeft = Turns;
    // A fresh start has nothing to restart; NextTurn enables the button again if the health allows
    // it.
    restartButton->SetInteractable(false);
    ShowTurn();
}

void TwoPlayerGallery::PayAndRestart() {
    if (_health < RestartCost) {
        return;
    }
    // Taken only after the check above, so the health cannot drop below zero.
    _health -= RestartCost;
    ShowHealth();
    Restart();
}

void TwoPlayerGallery::ShowHealth() {
    healthCounter->UpdateHealth(_health, MaxHealth);
}

void TwoPlayerGallery::NextTurn() {
    _teamToMove = legacy::FigureTeamExtensions::Next(_teamToMove);
    // Counts the moves of both sides: 3, 2, 1, 0, and then stays at 0. The -1 of RemoveTurnLimit
    // also passes through unchanged, so the highlight below is not reached.
    if (_turnsLeft > 0) {
        --_turnsLeft;
    }
    const bool canPay = _health >= RestartCost;
    restartButton->SetInteractable(canPay);
    if (_turnsLeft == 0 && canPay) {
        restartButton->Highlight();
    }
    ShowTurn();
}

void TwoPlayerGallery::ShowTurn() {
    // Both clocks are shown full because Update touches only that of the side to move; the other
    // would otherwise keep the time at which its last move ended.
    _secondsLeft = MoveSeconds;
    playerTimer->UpdateTime(ClockText(MoveSeconds));
    opponentTimer->UpdateTime(ClockText(MoveSeconds));
    gameStateView->RefreshCheckAndMateLabels(false, false, false, false);
    gameStateView->OnStepStart(_teamToMove);
    manaCounter->SetTeamTurnView(_teamToMove);
    turnsLeftView->UpdateTurns(_turnsLeft);
}

void TwoPlayerGallery::RemoveTurnLimit() {
    // A negative count stands for no limit, and lasts until Restart sets the limit again.
    _turnsLeft = -1;
    turnsLeftView->UpdateTurns(_turnsLeft);
}

void TwoPlayerGallery::Check() {
    gameStateView->RefreshCheckAndMateLabels(true, IsPlayerToMove(), false, false);
}

void TwoPlayerGallery::Mate() {
    gameStateView->RefreshCheckAndMateLabels(false, false, true, IsPlayerToMove());
}

void TwoPlayerGallery::End(boot::MatchResult result) {
    // A win gives the player 24 and the opponent -24. Every other result is counted as a loss,
    // with the signs swapped.
    const int change = result == boot::MatchResult::Win ? RatingStake : -RatingStake;
    gameStateView->OnGameOver(result, change, -change);
}

void TwoPlayerGallery::EndInDraw() {
    const legacy::GameOverViewData data{boot::MatchResult::Leave, _player, 0, _opponent, 0};
    gameOverWindow->Show(data);
    gameOverWindow->SetDrawState(data);
}

}  // namespace devtools
