#pragma once

namespace rewards {

/// Where the player stands on the level ladder. It is worked out from the saved experience, and not saved.
struct PlayerProgressState {
    int Level = 0;
    int PreviousLevel = 0;  // before the last recalculation
    int Rating = 0;
    int TotalExperience = 0;
    int CurrentLevelExperience = 0;   // gained inside this level
    int NextLevelExperienceGoal = 0;  // what this level takes in all

    bool operator==(const PlayerProgressState&) const = default;
};

}  // namespace rewards
