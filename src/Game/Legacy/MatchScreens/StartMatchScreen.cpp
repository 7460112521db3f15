/*
 * Fills in both players' names, ranks and badges, then shows the introduction and tells the caller
 * how long to wait for it. The local player also gets calibration progress, while the enemy gets
 * only the rank text.
 */
#include "Game/Legacy/MatchScreens/StartMatchScreen.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"
#include "Game/Flow/Windows/DebugTools.h"
#include "Game/Rewards/Progressions/RanksConfig.h"
#include "Game/Rewards/RankLadder/RankBadge.h"

namespace legacy {

ENGINE_REGISTER(StartMatchScreen)

float StartMatchScreen::ShowStartMatchScreen(const common::PlayerCoreData& player,
                                             const common::PlayerCoreData& enemy) {
    playerNicknameText->SetText(player.PlayerNickname);
    enemyNicknameText->SetText(enemy.PlayerNickname);
    SetUpPlayerRankText(player.RankCoreData);
    enemyRankText->SetText(RankText(enemy.RankCoreData));
    playerRankBadge->ShowRating(*ranksConfig, player.RankCoreData.RankValue);
    enemyRankBadge->ShowRating(*ranksConfig, enemy.RankCoreData.RankValue);

    // The fast start skips only the display: the texts and badges above are already filled, and
    // the caller still gets a short wait.
    if (debugTools->IsFastStartScreenEnabled()) {
        uiContainer->HideAtOnce();
        return FastStartDuration;
    }
    Owner().SetActive(true);
    uiContainer->Show();
    if (needDebugLogs) {
        engine::Log::Info(
            engine::Format("[StartMatchScreen] AutoHideAfterShowDelay {0}. totalDurationForHide {1}",
                           uiContainer->AutoHideDelay(), uiContainer->HideDuration()));
    }
    // The wait covers the delay before the container hides itself and the hiding: 2 and 0.5
    // seconds give 2.5.
    return uiContainer->AutoHideDelay() + uiContainer->HideDuration();
}

// A calibrating player's rating is withheld behind the placeholder text. Otherwise a rating of
// 1200 reads "1200".
std::string StartMatchScreen::RankText(const common::RankCoreData& rank) const {
    return rank.CalibrationInfo.IsCalibrating ? calibrationRankText : std::to_string(rank.RankValue);
}

void StartMatchScreen::SetUpPlayerRankText(const common::RankCoreData& rank) {
    const rewards::CalibrationInfo& calibration = rank.CalibrationInfo;
    playerRankText->SetText(RankText(rank));
    common::SwitchAll(calibrationTextsSwitchers, calibration.IsCalibrating);
    // Progress is written only while calibrating. With the default format, 3 matches played of 10
    // read "3/10 Matches to Rank".
    if (calibration.IsCalibrating) {
        calibrationText->SetText(engine::Format(calibrationLeftText, calibration.CalibrationMatchesPlayed,
                                                calibration.CalibrationMatchesCount));
    }
}

}  // namespace legacy
