#pragma once

#include "Game/Boot/GameData/Enums/MatchEnums.h"
#include "Game/Rewards/Progressions/GameProgressionConfig.h"

namespace rewards {

/// The experience and the rating change of a rated two-player match. Stages pay through their drops instead.
class MatchProgressionCalculator {
public:
    explicit MatchProgressionCalculator(engine::Ref<GameProgressionConfig> progressionConfig)
        : _progressionConfig(std::move(progressionConfig)) {}

    /// Nothing for a match that was not played to its end.
    int CalculateExperiencePoints(int level, boot::MatchResult matchResult) const;
    /// What to add to the player's rating; it never takes the rating below 0.
    int CalculateRatingPoints(boot::MatchResult matchResult, int playerRating, int opponentRating) const;

    static int CalculateRatingDifference(int playerRating, int opponentRating);
    int CalculateWinPoints(int ratingDifference) const;
    int CalculateLosePoints(int rating, int ratingDifference) const;

private:
    engine::Ref<GameProgressionConfig> _progressionConfig;
};

}  // namespace rewards
