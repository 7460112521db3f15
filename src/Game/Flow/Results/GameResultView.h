#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/Conditions/GameOverConditions.h"
#include "Game/Flow/Results/MatchExit.h"

namespace flow {

class StageClearView;

/// Opens the stage-clear panel a moment after the match has ended.
class GameResultView final : public engine::Component {
public:
    engine::Routine ShowWinState(int totalWaves, int bestThanPlayers, int gold, int gems);
    engine::Routine ShowLoseState(int wavesComplete, int totalWaves, int bestResult, int bestThanPlayers,
                                  int gold, int gems, battlefield::GameOverReason gameOverReason);

    /// Leaves through the loader.
    void GoToMeta() { _exit.Leave(); }
    void RestartLevel();

private:
    engine::Ref<StageClearView> stageClearView;
    float delayShowView = 2;  // seconds of game time
    float giveUpDelayShowView = 0.5f;
    MatchExit _exit;

    ENGINE_FIELDS(GameResultView, stageClearView, delayShowView, giveUpDelayShowView)
};

}  // namespace flow
