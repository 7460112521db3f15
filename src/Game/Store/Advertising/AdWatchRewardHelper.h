#pragma once

#include "Engine/Routines/Routine.h"

namespace store {

/// Pays the currency that an offer has added to every watched advertisement.
class AdWatchRewardHelper {
public:
    /// Does nothing for a player without such an offer.
    static engine::Routine TryApplyAdWatchReward();
};

}  // namespace store
