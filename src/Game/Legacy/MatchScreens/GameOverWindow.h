#pragma once

#include "Engine/Core/Color.h"
#include "Game/Boot/GameData/Enums/MatchEnums.h"
#include "Game/Flow/Results/MatchExit.h"
#include "Game/Legacy/MatchScreens/GameOverPlayerRibbon.h"

namespace flow {
class RectAnchorsSwitcher;
}

namespace store {
class SupportChestController;
}

namespace ui {
class Container;
}

namespace legacy {

struct GameOverViewData {
    boot::MatchResult MatchResult{};
    common::PlayerCoreData PlayerCoreData;
    int PlayerRankChange = 0;
    common::PlayerCoreData OpponentCoreData;
    int OpponentRankChange = 0;
};

/// The result of a two-player match, with a ribbon for each player.
class GameOverWindow final : public engine::Component {
public:
    static std::string GetResultText(boot::MatchResult matchResult);

    /// Throws, and stays closed, for a match that has ended in `Error`.
    void Show(const GameOverViewData& data);
    void Hide();
    void ExitToLobby();

    /// No result stands for a draw, so `Show` never picks this look.
    void SetDrawState(const GameOverViewData& data);

private:
    void SetWinState(const GameOverViewData& data);
    void SetLoseState(const GameOverViewData& data);
    void SetLook(PlayerRibbonView view, engine::Color resultColor);

    engine::Ref<ui::Container> uiContainer;
    engine::Ref<GameOverPlayerRibbon> playerRibbon;
    engine::Ref<GameOverPlayerRibbon> opponentRibbon;
    engine::Ref<ui::Text> gameOverTextWinLose;
    engine::Ref<ui::Text> gameOverTextDraw;
    engine::Ref<engine::SceneObject> drawnTextsParent;
    engine::Ref<engine::SceneObject> loseParticles;
    engine::Ref<engine::SceneObject> winParticles;
    engine::Ref<engine::SceneObject> drawParticles;
    engine::Ref<store::SupportChestController> supportChestController;
    engine::Ref<flow::RectAnchorsSwitcher>
        playerCardsRectSwitcher;  // the first place leaves room for the chest
    engine::Color winResultColor;
    engine::Color loseResultColor;
    engine::Color drawResultColor;
    flow::MatchExit _exit;

    ENGINE_FIELDS(GameOverWindow, uiContainer, playerRibbon, opponentRibbon, gameOverTextWinLose,
                  gameOverTextDraw, drawnTextsParent, loseParticles, winParticles, drawParticles,
                  supportChestController, playerCardsRectSwitcher, winResultColor, loseResultColor,
                  drawResultColor)
};

}  // namespace legacy
