#include "Engine/Animation/AnimationPlayer.h"

#include <utility>

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Registry.h"
#include "Engine/Core/Time.h"

namespace engine {

// The players advance in the animation phase in the order they were enabled. There are hundreds in a
// battle, so they share one list rather than subscribing each.
class AnimationPlayer::Playing final : public Object {
public:
    Playing() {
        FrameLoop::On(Phase::Animation).Subscribe(this, [this] { players.Run(); });
    }

    UpdateList<AnimationPlayer> players{&AnimationPlayer::Tick, &AnimationPlayer::_playingSlot};
};

void AnimationPlayer::WhenEnabled() {
    Single<Playing>().players.Add(*this);
}

void AnimationPlayer::WhenDisabled() {
    if (Playing* playing = Registry::Find<Playing>()) {  // none once the game has ended
        playing->players.Remove(*this);
    }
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

// A listed player that plays is awake, so only a change needs the list.
void AnimationPlayer::SetPlaying(bool isPlaying) {
    if (std::exchange(_isPlaying, isPlaying) == isPlaying) {
        return;
    }
    if (Playing* playing = Registry::Find<Playing>()) {
        if (isPlaying) {
            playing->players.Wake(*this);
        } else {
            playing->players.Rest(*this);
        }
    }
}

// A player joins awake, and rests at its first tick if it is not playing.
void AnimationPlayer::Tick() {
    if (!_isPlaying) {
        Single<Playing>().players.Rest(*this);
        return;
    }
    const float seconds = (realTime ? Time::UnscaledDelta() : Time::Delta()) * speed;
    Advance(std::isfinite(seconds) ? std::max(seconds, 0.f) : 0);
}

}  // namespace engine
