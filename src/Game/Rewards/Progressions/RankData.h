#pragma once

namespace rewards {

/// The shape of the rating ladder.
struct RatingConstants {
    static constexpr int StartRank = 100;
    static constexpr int StartRating = 0;
    static constexpr int TotalRanksCount = 21;
    static constexpr int RankStep = 25;
    static constexpr int SubRanksCount = 3;
};

/// One step of the rating ladder.
struct RankData {
    int Level = 0;  // 0 for a main rank, 1 to 3 for its sub-ranks
    int TargetRating = 0;
    int ParentRankRating = 0;  // of a sub-rank: its main rank's target
    bool IsSubRank = false;

    bool operator==(const RankData&) const = default;
};

}  // namespace rewards
