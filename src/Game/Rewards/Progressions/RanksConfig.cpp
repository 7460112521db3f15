/*
 * Finds the name and icon of a main rank by its exact target rating, after turning a sub-rank step
 * into its main rank's target.
 */
#include "Game/Rewards/Progressions/RanksConfig.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"

namespace rewards {

ENGINE_REGISTER(RanksConfig)

std::optional<Rank> RanksConfig::GetRankByRating(int rating) const {
    if (ranksList.empty()) {
        return std::nullopt;
    }
    const Rank* found =
        engine::FindIf(ranksList, [&](const Rank& rank) { return rank.targetRating == rating; });
    // With targets 100 and 200, a rating of 110 gives the last entry, not the nearest.
    return found ? *found : ranksList.back();
}

std::optional<Rank> RanksConfig::GetRankOf(const RankData& step) const {
    // A step with parent 100 and target 125 is looked up as 100; a parent of 0 selects the step's
    // own target.
    return GetRankByRating(step.ParentRankRating > 0 ? step.ParentRankRating : step.TargetRating);
}

}  // namespace rewards
