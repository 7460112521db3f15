/*
 * Declares one step that waits for progress and one that grants it, each with its config. Both
 * hold references to reward services and subscribe to their events during Launch, so Release and
 * ForceCancel share one path that unsubscribes.
 */
#pragma once

#include "Engine/Core/Enum.h"
#include "Game/Tutorial/Scenario/ConfiguredAction.h"

namespace rewards {
class ProgressService;
class RewardService;
}  // namespace rewards

namespace tutorial {

class LevelActionConfig final : public ScenarioActionConfig {
public:
    // A minimum: with a target of 3, a jump from level 2 straight to 4 also completes the step.
    int targetLevel = 0;

    ENGINE_FIELDS(LevelActionConfig, targetLevel)
};

/// The step that waits until the player has reached a level.
class LevelAction final : public ConfiguredAction<LevelActionConfig> {
public:
    LevelAction(const LevelActionConfig& config, int index,
                engine::Ref<rewards::ProgressService> progressService)
        : ConfiguredAction(config, index), _progressService(progressService) {}

    void Launch() override;
    void Release() override { ForceCancel(); }
    void ForceCancel() override;

private:
    // Serves both as the level-up handler and as the check of the current level at launch.
    void OnLevel(int level);

    engine::Ref<rewards::ProgressService> _progressService;
};

// Selects which progress value ForceProgressAction raises, and thereby the unit of its target.
enum class ProgressViewType { Level = 0, Rating = 1 };
ENGINE_ENUM(ProgressViewType, Level, Rating)

class ForceProgressActionConfig final : public ScenarioActionConfig {
public:
    ProgressViewType progressViewType{};
    // A level or a rating, depending on progressViewType; a player already at or above it is left
    // unchanged.
    int targetValue = 0;

    ENGINE_FIELDS(ForceProgressActionConfig, progressViewType, targetValue)
};

/// The step that raises the player to a level or rating, once the last match's own progress has been counted.
class ForceProgressAction final : public ConfiguredAction<ForceProgressActionConfig> {
public:
    ForceProgressAction(const ForceProgressActionConfig& config, int index,
                        engine::Ref<rewards::ProgressService> progressService,
                        engine::Ref<rewards::RewardService> rewardService)
        : ConfiguredAction(config, index), _progressService(progressService), _rewardService(rewardService) {}

    void Launch() override;
    void Release() override { ForceCancel(); }
    void ForceCancel() override;

private:
    void AddProgressIfNeed();
    void TopUp() const;

    engine::Ref<rewards::ProgressService> _progressService;
    engine::Ref<rewards::RewardService> _rewardService;
    // Set on the first AddProgressIfNeed, so that a second call is logged and neither tops up nor
    // completes again.
    bool _isDone = false;
};

}  // namespace tutorial
