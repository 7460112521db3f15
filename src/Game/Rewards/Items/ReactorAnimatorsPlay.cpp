/*
 * Drives a group of animations from one shared start time. Playing stamps that time, and the
 * finished check compares it with each animation's duration. Jumping to the final state sets a
 * flag that overrides the clock until the next play.
 */
#include "Game/Rewards/Items/ReactorAnimatorsPlay.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/Animation.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace rewards {

ENGINE_REGISTER(ReactorAnimatorsPlay, &ReactorAnimatorsPlay::PlayAnimations,
                &ReactorAnimatorsPlay::SetFinalState)

void ReactorAnimatorsPlay::WhenCreated() {
    // Playing or finishing may have been requested before creation, and rewinding then would undo
    // it.
    if (startsUnseen && !_playTime && !_forceFinalState) {
        ForceProgressZero();
    }
}

void ReactorAnimatorsPlay::FirstUpdate() {
    if (playOnStart) {
        PlayAnimations();
    }
}

void ReactorAnimatorsPlay::PlayAnimations() {
    _playTime = engine::Time::UnscaledNow();
    // Without this, a replay after `SetFinalState` would count as finished at once.
    _forceFinalState = false;
    for (const engine::Ref<ui::Animation>& animator : animators) {
        if (!animator) {
            common::Logger::LogError(this, "An animator is missing in " + Owner().Name());
        } else if (animator->Owner().IsActive()) {
            animator->Play();
        }
    }
}

void ReactorAnimatorsPlay::SetFinalState() {
    HoldAt(1);
    _forceFinalState = true;
}

void ReactorAnimatorsPlay::ForceProgressZero() {
    HoldAt(0);
}

void ReactorAnimatorsPlay::HoldAt(float progress) {
    for (const engine::Ref<ui::Animation>& animator : animators) {
        animator->SetProgress(progress);
    }
}

bool ReactorAnimatorsPlay::IsFinished() const {
    const auto hasEnded = [&](const auto& animator) {
        // Durations of 0.5 and 1.2 seconds finish together after 1.2. The start time is read only
        // after the check below has found it set.
        return animator->Duration() <= engine::Time::UnscaledNow() - *_playTime;
    };
    return _forceFinalState || (_playTime && std::ranges::all_of(animators, hasEnded));
}

}  // namespace rewards
