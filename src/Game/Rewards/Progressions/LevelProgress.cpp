/*
 * Turns the configured curve into level capacities, running totals and a player's progress. The
 * constructor sums the goals of all levels into a table, which then serves both the lookup of a
 * goal and the search for the level that a total has reached. Capacities are still calculated from
 * the config on each call, so a config changed later would no longer agree with the table.
 */
#include "Game/Rewards/Progressions/LevelProgress.h"

#include <cmath>

#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"

namespace rewards {

// Levels below 1 count as level 1. For l = 3, a = 100, k = 2 and b = 10 the result is 4 + 100 + 20
// = 124. The clamp is done on the double, because converting one that does not fit an int is
// undefined.
int ProgressMath::CalculateProgression(int l, int a, float k, int b) {
    const double n = std::max(l, 1) - 1;
    const double value = std::floor(std::pow(n, static_cast<double>(k)) + a + b * n);
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int ProgressMath::CalculateProgression(int level, const ExperienceCalculationData& curve) {
    return CalculateProgression(level, curve.baseExperience, curve.multiplier, curve.growStep);
}

LevelProgress::LevelProgress(engine::Ref<GameProgressionConfig> config) : _config(std::move(config)) {
    for (int level = 1; HasLevel(level); ++level) {
        _levelProgressions.push_back(CalculateLevelExperienceGoal(level));
    }
}

int LevelProgress::CalculateLevelCapacity(int level) const {
    return ProgressMath::CalculateProgression(level, _config->baseCalcualtion);
}

int LevelProgress::GetLevelExperienceGoal(int level) const {
    // A level outside the table is summed instead: above the highest level the curve runs on, and
    // below 1 the sum is 0.
    return HasLevel(level) ? _levelProgressions[level - 1] : CalculateLevelExperienceGoal(level);
}

int LevelProgress::CalculateLevelExperienceGoal(int targetLevel) const {
    int goal = 0;
    for (int level = 1; level <= targetLevel; ++level) {
        goal = engine::SaturatingAdd(goal, CalculateLevelCapacity(level));
    }
    return goal;
}

// With goals 100, 250 and 450, a total of 99 is level 1, exactly 100 is already level 2, and 1000
// passes every goal and is held at level 3. An empty table gives 0.
int LevelProgress::CalculateLevel(int experience) const {
    const auto open = std::ranges::find_if(_levelProgressions, [&](int goal) { return goal > experience; });
    return std::min(static_cast<int>(open - _levelProgressions.begin()) + 1,
                    engine::Count(_levelProgressions));
}

PlayerProgressState LevelProgress::CalculateProgress(int currentLevel, int previousLevel, int totalExperience,
                                                     int rating) const {
    // The level is taken as given, not derived from the total, so the current experience can fall
    // outside the range from 0 to the capacity when the two disagree.
    const int capacity = CalculateLevelCapacity(currentLevel);
    return {.Level = currentLevel,
            .PreviousLevel = previousLevel,
            .Rating = rating,
            .TotalExperience = totalExperience,
            .CurrentLevelExperience =
                CalculateCurrentExperience(capacity, GetLevelExperienceGoal(currentLevel), totalExperience),
            .NextLevelExperienceGoal = capacity};
}

int LevelProgress::CalculateCurrentExperience(int levelCapacity, int experienceGoal, int totalExperience) {
    // The goal less the capacity is where the level starts. With a capacity of 150, a goal of 250
    // and a total of 180, the result is 180 - 100 = 80.
    return engine::SaturatingAdd(totalExperience, levelCapacity - experienceGoal);
}

std::optional<int> LevelProgress::TryGetHealthForLevel(int level) const {
    if (!HasLevel(level)) {
        engine::Log::Error(engine::Format("Failed to get health for Level: {0}", level));
        return std::nullopt;
    }
    // With the default values, level 1 has 100 and level 3 has 100 + 2 * 5 = 110.
    return _config->startHealth + (level - 1) * _config->healthProgressionStep;
}

}  // namespace rewards
