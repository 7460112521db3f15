/*
 * Searches the ladder held by GameDataService for the step a rating has reached and for the steps
 * above it. The first or last match is taken as the nearest, so the results depend on the list
 * being sorted by rising target.
 */
#include "Game/Rewards/Progressions/RatingProgress.h"

#include "Engine/Core/Checked.h"
#include "Game/Boot/GameData/GameDataService.h"

namespace rewards {

namespace {

// The comparison is strict, so the current step is not returned again, and the top of the ladder
// gives nullopt.
std::optional<RankData> FirstAbove(const RankData& current, bool takesSubRanks) {
    const RankData* next = engine::FindIf(RatingProgress::Ranks(), [&](const RankData& rank) {
        return rank.TargetRating > current.TargetRating && (takesSubRanks || !rank.IsSubRank);
    });
    return next ? std::optional(*next) : std::nullopt;
}

}  // namespace

const std::vector<RankData>& RatingProgress::Ranks() {
    return boot::GameDataService::Instance().Ranks();
}

RankData RatingProgress::CalculateRankForRating(int rating) {
    // With targets 0, 100 and 125, a rating of 110 keeps 0 and 100, and back() picks 100.
    const std::vector<RankData> reached = GetRanks(0, rating);
    return reached.empty() ? engine::First(Ranks()) : reached.back();
}

std::optional<RankData> RatingProgress::CalculateNextRank(const RankData& currentRank) {
    return FirstAbove(currentRank, false);
}

std::optional<RankData> RatingProgress::CalculateNextSubRank(const RankData& currentRank) {
    return FirstAbove(currentRank, true);
}

std::vector<RankData> RatingProgress::GetRanks(int fromRating, int toRating) {
    // A copy, because the erase below must not shorten the shared ladder.
    std::vector<RankData> ranks = Ranks();
    std::erase_if(ranks, [&](const RankData& rank) {
        return rank.TargetRating < fromRating || rank.TargetRating > toRating;
    });
    return ranks;
}

}  // namespace rewards
