#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Flow/Results/MatchExit.h"

namespace common {
class AbstractSwitcher;
}  // namespace common
namespace ui {
class Container;
class Text;
}  // namespace ui

namespace flow {

/// The panel at the end of a match: the waves passed, the loot, and a tap that leads back to the main
/// screens.
class StageClearView final : public engine::Component {
public:
    /// Activates the panel's object, still hidden.
    void EnableView();
    /// It takes the look of a win when all waves are passed.
    void Show(int totalWaves, int passedWaves, int bestResult, int bestThanPlayersPercent, int gold,
              int gems);
    void Hide();
    /// Ignored for the first `skipAllowDelay` seconds.
    void TapToContinue();

private:
    engine::Routine DelayedAction(float delay, std::function<void()> action);

    engine::Ref<ui::Container> uiContainer;
    engine::Ref<ui::Text> progressText;
    engine::Ref<ui::Text> playersPercentText;
    engine::Ref<ui::Text> currenciesText;
    std::string playersPercentFormat =
        "You have gone further than<br><color=#76C7FF>{0}%</color> of the player";
    std::string progressFormat = "Waves passed: {1}/{0}<br><color=#C9FFA9>Best result: {2}/{0}</color>";
    std::string currenciesFormat = R"({0} <sprite="currencies" index=0> {1} <sprite="currencies" index=1>)";
    std::vector<engine::Ref<common::AbstractSwitcher>> winLoseSwitchers;  // the first look is the win's
    float skipAllowDelay = 2;
    bool _canSkip = false;
    MatchExit _exit;

    ENGINE_FIELDS(StageClearView, uiContainer, progressText, playersPercentText, currenciesText,
                  playersPercentFormat, progressFormat, currenciesFormat, winLoseSwitchers, skipAllowDelay)
};

}  // namespace flow
