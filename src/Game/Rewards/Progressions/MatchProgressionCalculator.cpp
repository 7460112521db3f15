/*
 * Works out what a match result changes in a player's experience and rating. Experience follows
 * the win or the lose curve at the player's level, while rating starts from a fixed number of
 * points and is adjusted by the gap between the two ratings. Both calculations only return the
 * change, and applying it is left to the caller.
 */
#include "Game/Rewards/Progressions/MatchProgressionCalculator.h"

#include "Engine/Core/Checked.h"
#include "Game/Rewards/Progressions/LevelProgress.h"

namespace rewards {

using boot::MatchResult;

namespace {

/// A factor of 0 turns the difference's effect off.
int PointsFor(int ratingDifference, int factor) {
    return factor == 0 ? 0 : engine::Divide(ratingDifference, factor);
}

}  // namespace

int MatchProgressionCalculator::CalculateExperiencePoints(int level, MatchResult matchResult) const {
    switch (matchResult) {
        case MatchResult::Leave:
        case MatchResult::GiveUp:
        case MatchResult::Error:
            return 0;
        case MatchResult::Win:
            return ProgressMath::CalculateProgression(level, _progressionConfig->winCalcualtion);
        default:
            // A loss ends up here, as would any result without a case of its own; the rating
            // calculation throws for an unknown one instead.
            return ProgressMath::CalculateProgression(level, _progressionConfig->loseCalcualtion);
    }
}

int MatchProgressionCalculator::CalculateRatingPoints(MatchResult matchResult, int playerRating,
                                                      int opponentRating) const {
    const int difference = CalculateRatingDifference(playerRating, opponentRating);
    switch (matchResult) {
        case MatchResult::Win:
            return CalculateWinPoints(difference);
        case MatchResult::Lose:
        // Leaving or giving up costs as much rating as a loss, though it earns no experience.
        case MatchResult::Leave:
        case MatchResult::GiveUp:
            return CalculateLosePoints(playerRating, difference);
        case MatchResult::Error:
            return 0;
    }
    throw engine::ArgumentOutOfRangeError("matchResult", "Unknown MatchResult");
}

int MatchProgressionCalculator::CalculateRatingDifference(int playerRating, int opponentRating) {
    // The gap has no sign: 1000 against 1200 gives 200 from either side.
    return std::max(playerRating, opponentRating) - std::min(playerRating, opponentRating);
}

int MatchProgressionCalculator::CalculateWinPoints(int ratingDifference) const {
    const GameProgressionConfig& config = *_progressionConfig;
    // With 30 points, a factor of 50 and a gap of 200, a win gives 30 + 4 = 34. The lower bound of
    // 0 keeps a negative factor from reducing the base points.
    return config.winPvpPoints + std::max(0, PointsFor(ratingDifference, config.winRatingFactor));
}

int MatchProgressionCalculator::CalculateLosePoints(int rating, int ratingDifference) const {
    const GameProgressionConfig& config = *_progressionConfig;
    const int points =
        config.losePvpPoints - std::max(0, PointsFor(ratingDifference, config.loseRatingFactor));
    // The result is a signed change. A base of -20 and a gap worth 4 make -24, but a player with a
    // rating of 10 loses only 10, so the loss cannot take the rating below 0.
    return std::max(points, -rating);
}

}  // namespace rewards
