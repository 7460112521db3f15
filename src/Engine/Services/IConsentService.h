#pragma once

#include <optional>
#include <string>

#include "Engine/Services/Reply.h"

namespace engine {

struct ConsentError {
    int code = 0;
    std::string message;
};

/// Asks for the player's privacy consent and remembers the answer. Replies come on the main thread, never
/// inside the call, and carry an error or nothing.
class IConsentService {
public:
    using Done = Reply<std::optional<ConsentError>>;

    virtual ~IConsentService() = default;

    /// Finds out whether the form is required. Call it first in every run.
    virtual void UpdateConsentInformation(Done onUpdated) = 0;
    /// Shows the form unless it has been answered before, and replies once it is gone.
    virtual void LoadAndShowFormIfRequired(Done onDismissed) = 0;
    virtual bool CanRequestAds() const = 0;
};

}  // namespace engine
