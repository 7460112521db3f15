/*
 * Plays a clip from start to end on a rig and fires its events as signals. `Rewind` binds the clip
 * and resets the playhead, `Advance` moves it on, and `Show` samples the clip at the playhead and
 * applies the pose.
 */
#include "Engine/Animation/TimelinePlayer.h"

#include "Engine/Assets/Register.h"

namespace engine {

ENGINE_REGISTER(TimelinePlayer, &TimelinePlayer::Play, &TimelinePlayer::Stop, &TimelinePlayer::SkipToEnd)

void TimelinePlayer::SetTimeline(Ref<AnimationClip> clip) {
    Stop();
    timeline = clip;
}

void TimelinePlayer::Play() {
    Rewind();
    Show();
}

void TimelinePlayer::SkipToEnd() {
    if (!IsPlaying()) {
        return;
    }
    std::vector<std::string> signals;
    _playhead.Finish(*timeline, signals);
    // Playing ends and the final look shows before the signals fire, so a handler that starts the
    // player again is not undone here.
    SetPlaying(false);
    Show();
    Signal(signals);
}

void TimelinePlayer::WhenEnabled() {
    AnimationPlayer::WhenEnabled();
    // The first look waits for the animation phase: whoever enables the object may still place it.
    if (playOnEnable && timeline) {
        Rewind();
    }
}

void TimelinePlayer::WhenDisabled() {
    Stop();
    AnimationPlayer::WhenDisabled();
}

void TimelinePlayer::Advance(float seconds) {
    std::vector<std::string> signals;
    _playhead.Advance(*timeline, seconds, signals);
    SetPlaying(_playhead.Time() < timeline->length);
    Show();
    Signal(signals);
}

void TimelinePlayer::Rewind() {
    _rig.Release();
    // Replays of the same clip keep their binding. After a new binding `_pose` still holds the old
    // clip's sample, so `Show` must fill it anew.
    if (!_bound || _bound->clip != &*timeline) {
        _bound = _rig.Share(_rig.Bind(Owner(), *timeline));
        _holdsClipAlone = false;
    }
    _playhead = {};
    SetPlaying(true);
}

void TimelinePlayer::Show() {
    // Resampling skips the clearing, which is right only once a full sample has been taken for as
    // many channels as the rig has now.
    if (_holdsClipAlone && _bound->canResample && _pose.channels.size() == _rig.ChannelCount()) {
        Pose& shared = _bound->SteadyPose(nullptr, _pose, _rig.ChannelCount());
        _bound->Resample(_playhead.Time(), shared);
        _rig.Apply(shared);
        return;
    }
    _rig.Clear(_pose);
    _bound->Sample(_playhead.Time(), _pose);
    _holdsClipAlone = true;
    _rig.Apply(_pose);
}

}  // namespace engine
