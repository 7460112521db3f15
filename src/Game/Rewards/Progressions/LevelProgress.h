#pragma once

#include <optional>
#include <vector>

#include "Game/Rewards/Progressions/GameProgressionConfig.h"
#include "Game/Rewards/Progressions/PlayerProgressState.h"

namespace rewards {

/// The formula of the experience curves.
struct ProgressMath {
    /// (l - 1)^k + a + b(l - 1), rounded down.
    static int CalculateProgression(int l, int a, float k, int b);
    static int CalculateProgression(int level, const ExperienceCalculationData& curve);
};

/// The level curve: the level that a total of experience makes, and the castle's health at each level.
class LevelProgress {
public:
    explicit LevelProgress(engine::Ref<GameProgressionConfig> config);

    /// The experience that this level alone takes.
    int CalculateLevelCapacity(int level) const;
    /// The total experience at which the level is complete; the first looks it up, the second sums it.
    int GetLevelExperienceGoal(int level) const;
    int CalculateLevelExperienceGoal(int targetLevel) const;

    /// Never above the highest level.
    int CalculateLevel(int experience) const;
    PlayerProgressState CalculateProgress(int currentLevel, int previousLevel, int totalExperience,
                                          int rating) const;
    static int CalculateCurrentExperience(int levelCapacity, int experienceGoal, int totalExperience);

    /// Logs an error for a level that does not exist.
    std::optional<int> TryGetHealthForLevel(int level) const;

private:
    bool HasLevel(int level) const { return level >= 1 && level <= _config->maxLevel; }

    engine::Ref<GameProgressionConfig> _config;
    std::vector<int> _levelProgressions;  // the goals, from level 1
};

}  // namespace rewards
