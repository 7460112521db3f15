#include "Engine/Animation/LayerPlayback.h"

#include <algorithm>

#include "Engine/Core/Checked.h"

namespace engine {
namespace {

// Ends a ring of states that take no time.
constexpr int MostExitsInAFrame = 32;

}  // namespace

void LayerPlayback::Restart() {
    _state = 0;
    _playhead = {};
    _isSampled = false;  // the pose itself stays, for the rig may be in the middle of showing it
    _holdsClipAlone = false;
    _fadeSeconds = 0;
}

void LayerPlayback::Advance(float seconds, std::span<const float> parameters, AnimatorNews& news) {
    // As the loop below would, for the states that only play on, as many of the layers' do. Where such a
    // state's clip drives nothing and signals nothing, as a flicker of pieces that a rig lacks, nothing reads
    // how far it has played.
    if (State().exits.empty()) {
        const BoundClip& clip = Clip();
        if (!clip.tracks.empty() || (clip.clip && !clip.clip->events.empty())) {
            PlayTo({.clipSeconds = seconds * Rate(parameters)}, news);
        }
        _secondsInState += seconds;
        return;
    }
    int taken = 0;
    for (; taken < MostExitsInAFrame; ++taken) {
        // After the first exit only the clips' own time leads on, so that a state gets at least a frame.
        const float rate = Rate(parameters);
        const DueExit due = NextExit(seconds * rate, taken > 0, parameters);
        PlayTo(due, news);
        if (!due.exit) {
            break;
        }
        seconds = due.clipSeconds > 0 ? std::max(seconds - due.clipSeconds / rate, 0.f) : seconds;
        Take(*due.exit, news);
    }
    _secondsInState += seconds;
    // Only an exit uses triggers, so a frame that takes none leaves the list empty without reading it.
    if (taken > 0) {
        _usedTriggers.clear();
    }
}

const Pose& LayerPlayback::Sample(const Rig& rig) {
    _isSampled = true;
    const BoundClip& clip = Clip();
    const bool isFading = _secondsInState < _fadeSeconds;
    // A clip that drives nothing here would leave a pose that wrote nothing as it is. Its entries still
    // count: a fade from it moves the channels back from rest, and one from a pose without entries is none.
    if (clip.tracks.empty() && !isFading && _isPoseEmpty) {
        return _pose;
    }
    // Most frames sample the clip of the last one again, which then writes over all that it wrote before.
    // The pose that holds it was cleared for the rig's channels, which are as many still.
    if (_holdsClipAlone && clip.canResample && !isFading) {
        BoundClip& steady = Clip();
        Pose& shared = steady.SteadyPose(_layer, _pose, rig.ChannelCount());
        steady.Resample(_playhead.Time(), shared);
        _isPoseShared = true;
        _isPoseEmpty = false;
        _steadyTime = _playhead.Time();
        return shared;
    }
    _isPoseShared = false;
    rig.Clear(_pose);
    clip.Sample(_playhead.Time(), _pose);
    if (isFading) {
        rig.FadeIn(_pose, _fadingPose, _secondsInState / _fadeSeconds);
    }
    _holdsClipAlone = !isFading;
    _isPoseEmpty = _pose.written.IsEmpty();  // and it has every entry, after the clearing
    return _pose;
}

LayerPlayback::DueExit LayerPlayback::NextExit(float clipSeconds, bool onlyTimed,
                                               std::span<const float> parameters) const {
    const AnimationClip* clip = Clip().clip;
    const auto isUsed = [this](size_t trigger) { return Contains(_usedTriggers, trigger); };
    DueExit first{.clipSeconds = clipSeconds};
    for (const StateExit& exit : State().exits) {
        if ((onlyTimed && !exit.after) || !exit.condition.Holds(parameters) ||
            std::ranges::any_of(exit.condition.Triggers(), isUsed)) {
            continue;
        }
        const float opensAt = clip ? exit.after.value_or(0) * clip->length : 0;
        const float wait = std::max(opensAt - _playhead.Elapsed(), 0.f);
        if (first.exit ? wait < first.clipSeconds : wait <= first.clipSeconds) {
            first = {&exit, wait};
        }
    }
    return first;
}

float LayerPlayback::Rate(std::span<const float> parameters) const {
    const AnimationState& state = State();
    const float rate = state.speed * (state.speedParameterIndex ? parameters[*state.speedParameterIndex] : 1);
    return std::isfinite(rate) ? std::max(rate, 0.f) : 0;
}

void LayerPlayback::PlayTo(const DueExit& due, AnimatorNews& news) {
    const AnimationClip* clip = Clip().clip;
    if (!clip || (due.exit && due.clipSeconds == 0)) {
        return;
    }
    if (due.exit && due.exit->after == 1) {
        _playhead.Finish(*clip, news.events);  // rounding must not lose an event on the last frame
    } else {
        _playhead.Advance(*clip, due.clipSeconds, news.events);
    }
}

void LayerPlayback::Take(const StateExit& exit, AnimatorNews& news) {
    for (const size_t trigger : exit.condition.Triggers()) {
        _usedTriggers.push_back(trigger);
        news.usedTriggers.push_back(trigger);
    }
    news.exited.push_back(&State());
    if (_isSampled && _isPoseShared) {
        // Other layers have written the shared pose since: make this one's last sample again.
        const BoundClip& last = Clip();
        last.Resample(_steadyTime, *last.steadyPose);
        Rig::Copy(*last.steadyPose, _fadingPose);
    } else if (_isSampled) {
        Rig::Copy(_pose, _fadingPose);
    } else {
        Rig::Empty(_fadingPose);
    }
    _isPoseShared = false;
    _state = exit.target;
    _holdsClipAlone = false;
    _playhead = {};
    _fadeSeconds = exit.blend;
    _secondsInState = 0;
}

}  // namespace engine
