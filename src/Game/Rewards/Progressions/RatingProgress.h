#pragma once

#include <optional>
#include <vector>

#include "Game/Rewards/Progressions/RankData.h"

namespace rewards {

/// Finds steps on the rating ladder.
struct RatingProgress {
    /// Main ranks and sub-ranks, lowest first.
    static const std::vector<RankData>& Ranks();

    /// The last step that the rating has reached; the first one below that.
    static RankData CalculateRankForRating(int rating);
    /// The next main rank.
    static std::optional<RankData> CalculateNextRank(const RankData& currentRank);
    /// The next step of either kind.
    static std::optional<RankData> CalculateNextSubRank(const RankData& currentRank);
    /// Both ends count.
    static std::vector<RankData> GetRanks(int fromRating, int toRating);
};

}  // namespace rewards
