#pragma once

#include "Engine/Scene/Component.h"

namespace boot {

/// One way of finding out whether the player consents.
class ContextScreenController : public engine::Component {
public:
    /// Needs the player data. Ends in `OnRequestComplete`, at once or when the player has answered.
    virtual void ShowContextScreenIfNeed() = 0;

    /// The screen, and whether the player allowed.
    engine::Event<engine::Ref<ContextScreenController>, bool> OnRequestComplete;

protected:
    void RequestComplete(bool consentAllowed) { OnRequestComplete.Raise(this, consentAllowed); }
    /// Keeps the answer in the player's record and reports it, even if it could not be kept.
    void ApplyAnswer(bool allowed);
};

}  // namespace boot
