#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/MatchEnums.h"
#include "Game/Common/LoggerSystem/Match/PlayerCoreData.h"

namespace bonuses {
class HealthCounterUI;
class ManaCounterUI;
class ManaService;
}  // namespace bonuses

namespace legacy {
class GameOverWindow;
class GameStateView;
class HealthRestartButtonView;
class PlayerTimer;
class TurnsLeftView;
}  // namespace legacy

namespace devtools {

/// Plays the part of the board game for the two-player screens: two sample players, their clocks and their
/// turns, and the player's health, which a restart costs, and mana, which he may spend on his own turns.
class TwoPlayerGallery final : public engine::Component {
public:
    /// Starts over, with a player who has that many calibration matches to go. At 0 he is ranked.
    void Introduce(int calibrationMatchesLeft);
    void NextTurn();
    void RemoveTurnLimit();

    /// These two are against the side whose move it is.
    void Check();
    void Mate();

    void End(boot::MatchResult result);
    void EndInDraw();

private:
    void FirstUpdate() override;
    void Update() override;
    void Restart();
    /// The restart button's: it costs health, and is refused when too little is left.
    void PayAndRestart();
    void ShowTurn();
    void ShowHealth();
    bool IsPlayerToMove() const { return _teamToMove == boot::FigureTeam::White; }

    engine::Ref<legacy::GameStateView> gameStateView;
    engine::Ref<legacy::GameOverWindow> gameOverWindow;
    engine::Ref<legacy::PlayerTimer> playerTimer;
    engine::Ref<legacy::PlayerTimer> opponentTimer;
    engine::Ref<legacy::TurnsLeftView> turnsLeftView;
    engine::Ref<legacy::HealthRestartButtonView> restartButton;
    engine::Ref<bonuses::HealthCounterUI> healthCounter;
    engine::Ref<bonuses::ManaService> manaService;
    engine::Ref<bonuses::ManaCounterUI> manaCounter;
    common::PlayerCoreData _player{false, "Rowan", {690, {}}};
    common::PlayerCoreData _opponent{true, "Morwenna", {1030, {}}};
    boot::FigureTeam _teamToMove{};
    int _turnsLeft = 0;
    int _health = 0;
    std::optional<float> _secondsLeft;  // of this move; empty while no clock runs

    ENGINE_FIELDS(TwoPlayerGallery, gameStateView, gameOverWindow, playerTimer, opponentTimer, turnsLeftView,
                  restartButton, healthCounter, manaService, manaCounter)
};

}  // namespace devtools
