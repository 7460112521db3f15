#pragma once

#include <functional>
#include <string>

#include "Drive/Driver.h"

namespace drive {

/// A plain player, who gets through the game by touches alone. A few times a second he looks at the screen
/// and follows the first of his habits that applies. He prints a line for each match that he finishes.
class Player {
public:
    explicit Player(Driver& driver) : _driver(driver) {}

    void Play(double seconds);
    /// Stops before touching anything more. `what` ends the sentence "Played 600 s without ...".
    void PlayUntil(const std::function<bool()>& isDone, const std::string& what, double seconds);

private:
    bool TryPlayUntil(const std::function<bool()>& isDone, double seconds);
    void Act();

    // The habits. Each tells whether it has dealt with the screen.
    bool AnswerConsent();
    bool SitThroughAd();
    bool LeaveResult();
    bool ListenToMascot();
    bool FollowPointer();
    bool PickBonus();
    bool AcceptRewards();
    bool DeclineOffer();
    bool StartMatch();
    bool CloseWindow();
    bool ReturnToBattlePage();

    bool TryTapText(const std::string& text);
    bool TryTapObject(const std::string& path);
    bool TryTap(std::optional<engine::Vec2> point);

    Driver& _driver;
};

}  // namespace drive
