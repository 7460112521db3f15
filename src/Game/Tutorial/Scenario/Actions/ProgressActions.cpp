/*
 * Waits for a player level, or pushes the player's experience or rating up to a target. Each step
 * first checks whether its condition already holds and otherwise leaves it to a service event.
 * Release drops that subscription before OnComplete is raised.
 */
#include "Game/Tutorial/Scenario/Actions/ProgressActions.h"

#include "Engine/Assets/Register.h"
#include "Game/Boot/GameData/Storage/CoroutineHandler.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Rewards/Progressions/ProgressService.h"
#include "Game/Rewards/RewardService.h"

namespace tutorial {

ENGINE_REGISTER(LevelActionConfig)
ENGINE_REGISTER(ForceProgressActionConfig)

void LevelAction::Launch() {
    OnStart.Raise();
    _progressService->OnLevelUp.Subscribe(this, &LevelAction::OnLevel);
    // The current level goes through the event handler too, so a player who is already high enough
    // completes the step during Launch. Subscribing first matters, because Release inside OnLevel
    // must find the subscription to remove it.
    OnLevel(_progressService->PlayerProgressState().Level);
}

void LevelAction::ForceCancel() {
    if (_progressService) {
        _progressService->OnLevelUp.Unsubscribe(this);
    }
}

void LevelAction::OnLevel(int level) {
    if (level >= _config->targetLevel) {
        Release();
        OnComplete.Raise();
    }
}

void ForceProgressAction::Launch() {
    OnStart.Raise();
    if (_rewardService->IsReady()) {
        AddProgressIfNeed();
    } else {
        _rewardService->OnReady.Subscribe(this, &ForceProgressAction::AddProgressIfNeed);
    }
}

void ForceProgressAction::ForceCancel() {
    if (_rewardService) {
        _rewardService->OnReady.Unsubscribe(this);
    }
}

void ForceProgressAction::AddProgressIfNeed() {
    if (std::exchange(_isDone, true)) {
        common::Logger::LogError(this, "Duplicate call AddProgressIfNeed");
        return;
    }
    engine::Guarded([this] { TopUp(); });
    Release();
    OnComplete.Raise();
}

void ForceProgressAction::TopUp() const {
    const auto raise = [this](boot::ProgressType type, int current, int goal) {
        // Progress is only ever raised, never lowered. The routine is started but not awaited, so
        // OnComplete does not wait for it to finish.
        if (current < goal) {
            boot::CoroutineHandler::StartRoutine(_progressService->SetProgress(type, goal));
        }
    };
    const rewards::PlayerProgressState& state = _progressService->PlayerProgressState();
    const int target = _config->targetValue;
    switch (_config->progressViewType) {
        case ProgressViewType::Level:
            // Levels are reached through total experience: for a target of level 5, the experience
            // goal of level 4 is what the player must have.
            return raise(boot::ProgressType::Experience, state.TotalExperience,
                         _progressService->GetLevelExperienceGoal(target - 1));
        case ProgressViewType::Rating:
            return raise(boot::ProgressType::Rating, state.Rating, target);
    }
    throw engine::ArgumentOutOfRangeError("progressViewType");
}

}  // namespace tutorial
