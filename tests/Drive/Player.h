#pragma once

#include <functional>
#include <string>

#include "Drive/Chronicle.h"
#include "Drive/Driver.h"

namespace drive {

/// A plain player, who gets through the game by touches alone. A few times a second he looks at the screen
/// and follows the first of his habits that applies. After each match that he finishes he runs his `Errands`.
class Player {
public:
    explicit Player(Driver& driver) : _driver(driver) {}

    void Play(double seconds);
    /// Stops before touching anything more. `what` ends the sentence "Played 600 s without ...".
    void PlayUntil(const std::function<bool()>& isDone, const std::string& what, double seconds);
    /// Stops on the main screen, with that stage won and the errands run.
    void PlayToStage(int stageNumber, double seconds);

    /// Stops on the loading screen that follows the result of a match.
    void FinishMatch(double seconds);

    bool buysUpgrades = true;

private:
    bool TryPlayUntil(std::function<bool()> isDone, double seconds);
    bool IsDone();
    bool ClearTheWay();

    // The habits. Each tells whether it has dealt with the screen.
    bool AnswerConsent();
    bool SitThroughAd();
    bool LeaveResult();
    bool ListenToMascot();
    bool FollowPointer();
    bool PickBonus();
    bool AcceptRewards();
    bool DeclineOffer();
    bool SpeedUp();
    bool RunErrands();
    bool StartMatch();
    bool CloseWindow();
    bool LeaveLockedStage();
    bool ReturnToBattlePage();

    /// What `Errands` act through.
    bool Press(const std::string& path);
    void Settle();
    void DragIntoView(const std::string& path);

    bool TryTapText(const std::string& text);
    bool TryTapObject(const std::string& path);
    bool TryTap(std::optional<engine::Vec2> point);

    Driver& _driver;
    Chronicle _chronicle;
    std::function<bool()> _goal;
    bool _isDone = false;
    bool _hasErrands = false;
    int _matchesFinished = 0;
    int _speedTaps = 0;  // in this match
};

}  // namespace drive
