/*
 * Checks the legacy two-player screens in the TwoPlayerGallery scene: the game-over window, the
 * mate labels, the turn counter and the pause window. Each test opens the scene through
 * OpenAtOnce, then calls a view directly or taps as a player would, and looks at what is on
 * screen. Saves and settings have to be planted before the scene opens, since they are meant for
 * its start.
 */
#include "Engine/Core/Log.h"
#include "Engine/Ui/Animation.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Legacy/MatchScreens/GameOverWindow.h"
#include "Game/Legacy/MatchScreens/GameStateView.h"
#include "Game/Legacy/MatchScreens/PlayerOrOpponentView.h"
#include "Game/Legacy/QuestViews/TurnsLeftView.h"
#include "Support/GameTest.h"

using namespace engine;
using namespace legacy;
using boot::MatchResult;
using drive::Sees;

namespace {

class TwoPlayerScreens : public support::GameTest {
protected:
    void OpenAtOnce() {
        AddFile("dev/two-player/DebugTools.json",
                R"({"type": "flow::DebugTools", "isFastStartScreenEnabled": true})");
        Open("TwoPlayerGallery");
        UntilText("WHITE TURN", 0.2);
    }

    // Looks the view up at each call and dereferences it at once, so the scene must already be
    // open.
    static GameStateView& View() { return *FindInScene<GameStateView>(); }

    Object listener;
};

TEST_F(TwoPlayerScreens, AMatchThatEndedInAnErrorOpensNoWindow) {
    OpenAtOnce();
    EXPECT_THROW(View().OnGameOver(MatchResult::Error, 0, 0), ArgumentOutOfRangeError);
    EXPECT_THROW(GameOverWindow::GetResultText(static_cast<MatchResult>(5)), ArgumentOutOfRangeError);
    // Half a second gives a window that opens late the time to be caught.
    Wait(0.5);
    EXPECT_FALSE(Sees("Continue"));
}

TEST_F(TwoPlayerScreens, ALosingStreakMakesRoomForTheSupportChest) {
    PlantSave(R"({"player_statistics_data_1.1": {"LoseStreak": 2}})");
    OpenAtOnce();
    Wait(3);
    const auto ribbonHeight = [this](MatchResult result) {
        View().OnGameOver(result, 0, 0);
        Wait(0.8);
        return drive::PointOnText("Rowan").value().y;
    };
    // The win is measured in the same session, so the lower ribbon is compared with a real
    // position and not a fixed number.
    const float usual = ribbonHeight(MatchResult::Win);
    EXPECT_FALSE(Sees("Support chest"));
    EXPECT_LT(ribbonHeight(MatchResult::Leave), usual);
    EXPECT_TRUE(Sees("Support chest"));
    Shot("support-chest.png");
}

TEST_F(TwoPlayerScreens, AShownLabelIsKeptAndEachMateIsReportedHiddenOnce) {
    OpenAtOnce();
    std::vector<std::string> lines;
    Log::Written().Subscribe(&listener, [&](const LogEntry& entry) { lines.push_back(entry.text); });
    const Ref<MateView> mate = FindInScene<MateView>();
    int hidden = 0;
    mate->CurrentMateHidden.Subscribe(&listener, [&] { ++hidden; });
    // The second round shows that hiding clears the state: the label can be shown, kept and
    // reported hidden again.
    for (int round = 1; round <= 2; ++round) {
        mate->ShowPlayer();
        mate->ShowOpponent();
        Wait(0.4);
        EXPECT_TRUE(Sees("You are mated"));
        EXPECT_FALSE(Sees("Checkmate!"));
        mate->HideCurrent();
        Wait(0.4);
        EXPECT_EQ(hidden, round);
    }
    EXPECT_EQ(std::ranges::count(lines, " Mates  ShowOpponent called twice"), 2);
    // The log's event outlives this test, while the handler writes to a local vector.
    Log::Written().Unsubscribe(&listener);
}

TEST_F(TwoPlayerScreens, OnlyAnAnimatedChangeToTheLastTurnRaisesTheAlarm) {
    OpenAtOnce();
    const Ref<TurnsLeftView> turns = FindInScene<TurnsLeftView>();
    const auto alarms = [&](int stepsLeft, bool animate) {
        turns->UpdateTurns(stepsLeft, animate);
        return turns->Owner().Get<ui::Animation>()->IsPlaying();
    };
    EXPECT_FALSE(alarms(2, true));
    EXPECT_TRUE(alarms(1, true));
    EXPECT_FALSE(alarms(0, true));
    // Arriving at 1 without animation is silent, and the animated call after it is silent too,
    // because the number no longer changes.
    EXPECT_FALSE(alarms(1, false));
    EXPECT_FALSE(alarms(1, true));
}

TEST_F(TwoPlayerScreens, ThePauseWindowsExitEndsTheMatchAndLeavesForTheLoader) {
    OpenAtOnce();
    // The match data must exist first, or its absence at the end would prove nothing.
    battlefield::MatchDataProvider::Create();
    TapObject("Pause");
    Wait(0.5);
    TapText("Exit to lobby");
    UntilScene("Loader", 2);
    EXPECT_FALSE(battlefield::MatchDataProvider::IsExist());
}

TEST_F(TwoPlayerScreens, ThePauseWindowQuitsTheGame) {
    OpenAtOnce();
    TapObject("Pause");
    Wait(0.5);
    TapText("Quit game");
    EXPECT_TRUE(GameWantsToQuit());
}

}  // namespace
