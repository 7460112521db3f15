#pragma once

#include <functional>
#include <string>

#include "Game/Store/Advertising/Advertising.h"

namespace engine {
class Component;
}

namespace store {

/// Runs the rewarded advertisements of a component of the match, one at a time, each paid for with a skip
/// ticket where the player has one. It explains one that cannot start, logs one that ends unrewarded and
/// notes the time of one that was watched; the component adds only what its reward does.
class RewardedAdFlow {
public:
    struct Request {
        std::string placement;
        std::string popup;               // explains an advertisement that cannot start; none when empty
        std::string failureMessage;      // starts the error logged for an unrewarded end; none when empty
        bool paysAdWatchReward = false;  // the currency that an offer adds to every watched advertisement
        /// Hears whether the advertisement is on screen; a ticket pays without it. False ends the request.
        std::function<void(bool started)> onStarted;
        /// Heard once, after the notes, unless the request has ended unstarted.
        RewardedCallback onComplete;
    };

    bool IsAdWatching() const { return _isAdWatching; }
    /// False while this flow's advertisement runs, or while a ticket of the match is being saved.
    bool CanRequest() const;
    /// Does nothing unless it `CanRequest`. Saves run on `host`, and nothing is heard after its end. False
    /// when the request was not made, or failed on its way and has ended unstarted.
    bool StartWatchAd(engine::Component& host, Request request);
    /// Returns the ticket that paid for the last reward, if one did, when the reward has come too late.
    void GiveBackTicket(engine::Component& host);

private:
    void OnStarted(bool started);
    void OnAdvertisingComplete(engine::Component& host, bool success, const std::string& message);

    Request _request;
    bool _isAdWatching = false;
    bool _isAdAsked = false;  // an advertisement was asked for, so no ticket pays this request
    bool _isPaidWithTicket = false;
};

}  // namespace store
