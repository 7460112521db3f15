#pragma once

#include "Game/Quests/Configs/PlayerTasksConfig.h"

namespace quests {

/// A task in its place in a section: a small value over its config, which never changes.
class PlayerTask {
public:
    PlayerTask(const PlayerTaskConfig& config, PlayerTaskSectionType sectionType, int order)
        : _config(&config), _sectionType(sectionType), _order(order) {}

    const std::string& Id() const { return _config->id; }
    const std::string& Title() const { return _config->title; }
    int TargetValue() const { return _config->targetValue; }
    const boot::RewardsData& RewardData() const { return _config->rewardsData; }
    quests::TaskType TaskType() const { return _config->GetTaskType(); }
    bool TrackProgressForAllTime() const { return _config->IsNeedToTrackProgressForAllTime(); }
    PlayerTaskSectionType SectionType() const { return _sectionType; }
    /// Its index in the section's list, in which disabled tasks count too.
    int Order() const { return _order; }

    /// The settings of its kind; throws for a task of another kind.
    template <class Config>
    const Config& Settings() const {
        return *_config.Cast<const Config>();
    }
    /// The settings of its kind, or null for a task of another kind.
    template <class Config>
    const Config* FindSettings() const {
        return _config.As<const Config>().Get();
    }

private:
    engine::Ref<const PlayerTaskConfig> _config;
    PlayerTaskSectionType _sectionType;
    int _order;
};

}  // namespace quests
