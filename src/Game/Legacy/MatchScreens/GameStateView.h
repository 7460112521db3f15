#pragma once

#include <functional>

#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/MatchEnums.h"
#include "Game/Common/LoggerSystem/Match/PlayerCoreData.h"

namespace flow {
class DebugTools;
}

namespace ui {
class Container;
class Text;
}  // namespace ui

namespace legacy {

class ChecksLabelsView;
class GameOverWindow;
class MateView;
class PlayerTimer;
class StartMatchScreen;

/// Shows how a two-player match stands, from the introduction to the result.
class GameStateView final : public engine::Component {
public:
    /// Introduces the players, brings in the interface, and then calls back.
    void ShowStartMatchUxAnimations(common::PlayerCoreData localPlayer, common::PlayerCoreData opponent,
                                    boot::FigureTeam localPlayerTeam,
                                    std::function<void()> matchUIReadyCallback);
    /// Returns the seconds that it takes to appear.
    float ShowGamePlayUI();

    void OnStepStart(boot::FigureTeam teamToMove);
    void RefreshCheckAndMateLabels(bool inCheck, bool playerChecked, bool inMate, bool playerMated);
    void OnGameOver(boot::MatchResult matchResult, int playerChangeRank, int opponentChangeRank);
    /// Nothing here shows a match's time limit.
    void OnTimerConditionUpdated(const engine::Object& /*condition*/) {}

private:
    engine::Routine Introduce(std::function<void()> matchUIReadyCallback);

    engine::Ref<ui::Text> turnText;
    engine::Ref<GameOverWindow> gameOverWindow;
    engine::Ref<StartMatchScreen> startMatchScreen;
    engine::Ref<ui::Container> mainGameplayUiContainer;
    engine::Ref<ui::Container> spellsUiContainer;
    engine::Ref<flow::DebugTools> debugTools;
    engine::Ref<MateView> mateView;
    engine::Ref<ChecksLabelsView> checkView;
    engine::Ref<PlayerTimer> playerTimer;
    engine::Ref<PlayerTimer> opponentTimer;
    common::PlayerCoreData _localPlayer;
    common::PlayerCoreData _opponent;
    boot::FigureTeam _localPlayerTeam{};

    ENGINE_FIELDS(GameStateView, turnText, gameOverWindow, startMatchScreen, mainGameplayUiContainer,
                  spellsUiContainer, debugTools, mateView, checkView, playerTimer, opponentTimer)
};

}  // namespace legacy
