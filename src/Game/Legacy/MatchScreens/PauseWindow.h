#pragma once

#include <functional>

#include "Engine/Scene/Component.h"
#include "Game/Flow/Results/MatchExit.h"

namespace ui {
class Container;
}

namespace legacy {

class MatchProgression;
class MatchStatisticsHandler;

/// The menu of a two-player match. It does not stop the clock.
class PauseWindow final : public engine::Component {
public:
    void Show();
    void Hide();
    void Restart();
    void ExitGame();
    /// Finishes the match, then loads the loader unless this window is already leaving.
    void ExitToLobby();
    /// Lets the match data go with this scene, as the game-over window's exit does, then runs `callback`.
    void FinishMatch(const std::function<void()>& callback);

private:
    engine::Ref<ui::Container> uiContainer;
    engine::Ref<MatchStatisticsHandler> matchStatisticsHandler;
    engine::Ref<MatchProgression> matchProgression;
    flow::MatchExit _exit;

    ENGINE_FIELDS(PauseWindow, uiContainer, matchStatisticsHandler, matchProgression)
};

}  // namespace legacy
