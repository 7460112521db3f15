#pragma once

#include "Engine/Routines/Routine.h"

namespace engine {
class Component;
}

namespace store {

/// Pays the currency that an offer has added to every watched advertisement.
class AdWatchRewardHelper {
public:
    /// Does nothing for a player without such an offer.
    static engine::Routine TryApplyAdWatchReward();
    /// Notes the time of a watched advertisement and pays for it. The saves run on `host`.
    static void RecordAdWatch(engine::Component& host);
};

}  // namespace store
