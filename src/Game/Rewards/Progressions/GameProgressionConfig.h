#pragma once

#include "Engine/Assets/Asset.h"

namespace rewards {

/// One curve of experience over the levels.
struct ExperienceCalculationData {
    int baseExperience = 0;  // at level 1
    float multiplier = 0;    // the exponent
    int growStep = 0;        // linear growth per level

    ENGINE_FIELDS(ExperienceCalculationData, baseExperience, multiplier, growStep)
};

/// The level curve, what a match is worth, and the castle's health per level.
class GameProgressionConfig final : public engine::Asset {
public:
    ExperienceCalculationData baseCalcualtion;  // what a level takes
    ExperienceCalculationData winCalcualtion;
    ExperienceCalculationData loseCalcualtion;
    int maxLevel = 0;
    int winPvpPoints = 0;
    int losePvpPoints = 0;
    int winRatingFactor = 0;
    int loseRatingFactor = 0;
    int healthProgressionStep = 5;
    int startHealth = 100;

    ENGINE_FIELDS(GameProgressionConfig, baseCalcualtion, winCalcualtion, loseCalcualtion, maxLevel,
                  winPvpPoints, losePvpPoints, winRatingFactor, loseRatingFactor, healthProgressionStep,
                  startHealth)
};

}  // namespace rewards
