// The game events of levels, tasks and the tutorial.
#pragma once

#include "Game/Common/LoggerSystem/GameEvent.h"

namespace common {

struct LevelUpEvent final : IGameEvent {
    // The level is the one reached, and the resources are moved in, so the event has its own set
    // of amounts.
    LevelUpEvent(int64_t time, int newLevel, ResourceAmounts resources)
        : Time(time), NewLevel(newLevel), Resources(std::move(resources)) {}

    int64_t Time;  // UTC milliseconds
    int NewLevel;
    ResourceAmounts Resources;
};

struct TutorialEvent final : IGameEvent {
    // These three share the Step field with ordinary step numbers, so no ordinary step may be
    // numbered 0, -1 or -2, or the reports could not tell them apart.
    static constexpr int SkippedStepKey = 0;
    static constexpr int StartedStepKey = -1;
    static constexpr int CompletedStepKey = -2;

    // Step is not checked; a skipped tutorial, for instance, is reported by passing
    // SkippedStepKey.
    TutorialEvent(int64_t time, int step) : Time(time), Step(step) {}

    int64_t Time;  // UTC milliseconds
    int Step;
};

struct ScenarioStepEvent final : IGameEvent {
    // Scenario, action and status are all strings, so only their order keeps them apart.
    ScenarioStepEvent(int64_t time, std::string scenarioId, std::string actionId, std::string status)
        : Time(time),
          ScenarioId(std::move(scenarioId)),
          ActionId(std::move(actionId)),
          Status(std::move(status)) {}

    int64_t Time;  // UTC milliseconds
    std::string ScenarioId;
    std::string ActionId;
    std::string Status;
};

struct TaskProgressEvent final : IGameEvent {
    // The level stands between the strings: task id first, then section and state after it.
    TaskProgressEvent(std::string taskId, int playerLevel, std::string sectionType, std::string taskState)
        : TaskId(std::move(taskId)),
          PlayerLevel(playerLevel),
          SectionType(std::move(sectionType)),
          TaskState(std::move(taskState)) {}

    std::string TaskId;
    int PlayerLevel;
    std::string SectionType;
    std::string TaskState;
};

struct TaskChestCollectedEvent final : IGameEvent {
    // Level and order are both ints, with the level first; swapped, they would still compile and
    // be reported under each other's keys.
    TaskChestCollectedEvent(std::string chestSection, int playerLevel, int order)
        : ChestSection(std::move(chestSection)), PlayerLevel(playerLevel), Order(order) {}

    std::string ChestSection;
    int PlayerLevel;
    // Sent as "task_chest_order".
    int Order;
};

}  // namespace common
