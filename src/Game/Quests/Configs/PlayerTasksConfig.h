#pragma once

#include <optional>
#include <vector>

#include "Game/Boot/GameData/Enums/TaskEnums.h"
#include "Game/Quests/Configs/PlayerTaskConfig.h"

namespace quests {

using boot::PlayerTaskSectionType;
using boot::PlayerTaskStateType;

enum class DurationType { Undefined = 0, Daily = 1, Weekly = 2 };

/// One section of the task list, and how it hands out its tasks.
class SectionTasksConfig : public engine::Asset {
public:
    virtual PlayerTaskSectionType GetSectionType() const = 0;

    int targetActiveTasksCount = 0;
    bool randomTask = false;                          // otherwise they come in the order of the list
    bool isOneTimeTasks = false;                      // a collected task is never offered again
    bool activateNextTaskOnPreviousComplete = false;  // otherwise finished tasks count against the target
    std::vector<engine::Ref<PlayerTaskConfig>> tasks;

    ENGINE_FIELDS(SectionTasksConfig, targetActiveTasksCount, randomTask, isOneTimeTasks,
                  activateNextTaskOnPreviousComplete, tasks)
};

template <PlayerTaskSectionType Type>
class SectionConfigOf : public SectionTasksConfig {
public:
    PlayerTaskSectionType GetSectionType() const final { return Type; }
};

class DailyRegularSectionConfig final : public SectionConfigOf<PlayerTaskSectionType::DailyRegular> {};
class DailyRandomSectionConfig final : public SectionConfigOf<PlayerTaskSectionType::DailyRandom> {};
class WeeklySectionSectionConfig final : public SectionConfigOf<PlayerTaskSectionType::Weekly> {};
class CareerSectionConfig final : public SectionConfigOf<PlayerTaskSectionType::Career> {};

/// All sections, with their periods and their chests.
class PlayerTasksConfig final : public engine::Asset {
public:
    /// Nothing for a section that never resets.
    static std::optional<DurationType> GetDurationType(PlayerTaskSectionType sectionType);
    std::optional<double> GetDurationInDays(DurationType durationType) const;

    std::vector<engine::Ref<SectionTasksConfig>> sections;
    double weeklySectionDays = 7;
    double dailySectionDays = 1;
    int dailyChestRewardTargetCount = 0;
    boot::ChestRewardData dailyChestReward;
    int weeklyChestRewardTargetCount = 0;
    boot::ChestRewardData weeklyChestReward;
    bool dontShowChestRewards = false;  // these two grant without the rewards screen
    bool dontShowSimpleRewards = false;

    ENGINE_FIELDS(PlayerTasksConfig, sections, weeklySectionDays, dailySectionDays,
                  dailyChestRewardTargetCount, dailyChestReward, weeklyChestRewardTargetCount,
                  weeklyChestReward, dontShowChestRewards, dontShowSimpleRewards)
};

}  // namespace quests
