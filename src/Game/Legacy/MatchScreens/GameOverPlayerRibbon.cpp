/*
 * Fills in a player's ribbon from his data before the match and the change in rating. `SetPlayer`
 * first sets up the normal look in full, then lets `ShowCalibration` override parts of it for a
 * player without a settled rank. That order also clears what an earlier call left behind.
 */
#include "Game/Legacy/MatchScreens/GameOverPlayerRibbon.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"
#include "Game/Legacy/MatchScreens/GameOverRibbonSwitchers.h"
#include "Game/Rewards/Progressions/RanksConfig.h"
#include "Game/Rewards/RankLadder/RankBadge.h"

namespace legacy {

ENGINE_REGISTER(GameOverPlayerRibbon)

void GameOverPlayerRibbon::SetPlayer(const common::PlayerCoreData& data, int rankChange,
                                     PlayerRibbonView view) {
    for (const engine::Ref<AbstractGameOverRibbonSwitcher>& switcher : switchers) {
        switcher->SetState(view);
    }
    const common::RankCoreData& rank = data.RankCoreData;
    // A rating of 1200 and a change of -15 give 1185.
    const int newRating = engine::SaturatingAdd(rank.RankValue, rankChange);
    playerNicknameText->SetText(data.PlayerNickname);
    calibrationTextParent->SetActive(false);
    rankBadgeView->Owner().SetActive(true);
    rankBadgeView->ShowRating(*ranksConfig, newRating);
    changeTo->SetText(std::to_string(newRating));
    // A change of 0 counts as rising.
    ShowChange(std::to_string(rank.RankValue), rankChange >= 0, view == PlayerRibbonView::Draw);
    if (rank.CalibrationInfo.IsCalibrating) {
        ShowCalibration(rank.CalibrationInfo);
    }
}

void GameOverPlayerRibbon::ShowChange(const std::string& from, bool isRising, bool isDraw) {
    winLoseTextsParent->SetActive(!isDraw);
    drawTextsParent->SetActive(isDraw);
    for (const engine::Ref<ui::Text>& text : changeFrom) {
        text->SetText(from);
    }
    common::SwitchAll(rankChangeSwitchers, isRising);
}

void GameOverPlayerRibbon::ShowCalibration(const rewards::CalibrationInfo& calibration) {
    // The data predates the match, so the one just finished is added.
    const int played = calibration.CalibrationMatchesPlayed + 1;
    // With 9 of 10 played before, this was the last: the badge stays visible, and the change runs
    // from the placeholder to the new rating, shown as rising whatever the result.
    if (played >= calibration.CalibrationMatchesCount) {
        rankBadgeView->SetCustomRankText(calibrationRankText);
        ShowChange(calibrationRankText, true, false);
        return;
    }
    calibrationTextParent->SetActive(true);
    rankBadgeView->Owner().SetActive(false);
    winLoseTextsParent->SetActive(false);
    drawTextsParent->SetActive(false);
    // With 4 of 10 played before, the default text reads "5/10 Matches to Rank".
    calibrationText->SetText(
        engine::Format(calibrationLeftText, played, calibration.CalibrationMatchesCount));
}

}  // namespace legacy
