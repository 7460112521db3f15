/*
 * Declares the ribbon and the view that tells a win, a loss and a draw apart. The three named
 * setters lead into `SetPlayer`, which passes the view to the switchers and works out the texts
 * itself. The view describes this ribbon's player, so the two ribbons of a decided match get
 * opposite views.
 */
#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Scene/Component.h"
#include "Game/Common/LoggerSystem/Match/PlayerCoreData.h"

namespace common {
class AbstractSwitcher;
}

namespace rewards {
class RankBadge;
class RanksConfig;
}  // namespace rewards

namespace ui {
class Text;
}

namespace legacy {

// Only declared here, because the switchers' header includes this one for the view.
class AbstractGameOverRibbonSwitcher;

/// One player's line of the game-over window: his name, his new rank and how his rating has changed.
class GameOverPlayerRibbon final : public engine::Component {
public:
    // Win is 0, so a value-initialised view means a win.
    enum class PlayerRibbonView { Win = 0, Lose = 1, Draw = 2 };

    void SetWinView(const common::PlayerCoreData& data, int rankChange) {
        SetPlayer(data, rankChange, PlayerRibbonView::Win);
    }
    void SetLoseView(const common::PlayerCoreData& data, int rankChange) {
        SetPlayer(data, rankChange, PlayerRibbonView::Lose);
    }
    void SetDrawView(const common::PlayerCoreData& data, int rankChange) {
        SetPlayer(data, rankChange, PlayerRibbonView::Draw);
    }
    /// `data` is the player as he was before the match.
    void SetPlayer(const common::PlayerCoreData& data, int rankChange, PlayerRibbonView view);

private:
    // `from` is text rather than a number so that a placeholder can take the old rating's place.
    void ShowChange(const std::string& from, bool isRising, bool isDraw);
    // Relies on `SetPlayer` having set the badge and the new rating first.
    void ShowCalibration(const rewards::CalibrationInfo& calibration);

    engine::Ref<rewards::RanksConfig> ranksConfig;
    engine::Ref<rewards::RankBadge> rankBadgeView;
    engine::Ref<ui::Text> playerNicknameText;
    // Each of these gets the same old rating.
    std::vector<engine::Ref<ui::Text>> changeFrom;
    engine::Ref<ui::Text> changeTo;
    engine::Ref<engine::SceneObject> winLoseTextsParent;
    engine::Ref<engine::SceneObject> drawTextsParent;
    std::vector<engine::Ref<common::AbstractSwitcher>> rankChangeSwitchers;  // rising, falling
    std::vector<engine::Ref<AbstractGameOverRibbonSwitcher>> switchers;
    // Shown only while matches are still left to play after this one.
    engine::Ref<engine::SceneObject> calibrationTextParent;
    engine::Ref<ui::Text> calibrationText;
    std::string calibrationRankText = "???";
    // {0} is the matches played, this one included, and {1} the number needed.
    std::string calibrationLeftText = "{0}/{1} Matches to Rank";

    ENGINE_FIELDS(GameOverPlayerRibbon, ranksConfig, rankBadgeView, playerNicknameText, changeFrom, changeTo,
                  winLoseTextsParent, drawTextsParent, rankChangeSwitchers, switchers, calibrationTextParent,
                  calibrationText, calibrationRankText, calibrationLeftText)
};

using PlayerRibbonView = GameOverPlayerRibbon::PlayerRibbonView;
ENGINE_ENUM(PlayerRibbonView, Win, Lose, Draw)

}  // namespace legacy
