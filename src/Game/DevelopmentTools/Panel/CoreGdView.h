#pragma once

#include "Game/DevelopmentTools/Panel/GdView.h"

namespace boot {
enum class MatchResult;
}  // namespace boot

namespace devtools {

/// The game-design panel of a match. The public operations belong to its fixed buttons.
class CoreGdView final : public GdView {
public:
    void OnForceWinTap();
    void OnForceLoseTap();
    /// Wins and leaves at once, without the result screen.
    void SkipLevel();
    void GoToNextWave();
    void OnReloadSceneTap();

private:
    void FirstUpdate() override;
    void ShowBonuses(int times);
    static void ForceResult(boot::MatchResult result);
};

}  // namespace devtools
