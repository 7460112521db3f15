#include "Engine/Animation/AnimationPlayer.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Time.h"

namespace engine {

void AnimationPlayer::WhenEnabled() {
    FrameLoop::On(Phase::Animation).SubscribeWhileEnabled(this, &AnimationPlayer::Tick);
}

void AnimationPlayer::WhenDisabled() {
    _rig.Release();
}

void AnimationPlayer::Signal(const std::vector<std::string>& events) {
    if (events.empty()) {
        return;
    }
    const Watch thisUse = EnabledWatch();
    for (const std::string& name : events) {
        if (!thisUse.Get()) {
            return;
        }
        if (const Event<>* bound = on.Find(name)) {
            bound->RaiseGuarded();
        }
        signalled.RaiseGuarded(name);
    }
}

void AnimationPlayer::Tick() {
    const float seconds = (realTime ? Time::UnscaledDelta() : Time::Delta()) * speed;
    Advance(std::isfinite(seconds) ? std::max(seconds, 0.f) : 0);
}

}  // namespace engine
