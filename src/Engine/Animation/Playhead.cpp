/*
 * Moves a position through a clip and gathers the names of the events that it passes. The index of
 * the next event only rises within a pass, so the clip's events have to be in order of time.
 */
#include "Engine/Animation/Playhead.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/AnimationClip.h"

namespace engine {

void Playhead::Advance(const AnimationClip& clip, float seconds, std::vector<std::string>& fired) {
    _elapsed += seconds;
    _time += seconds;
    FireDue(clip, fired);
    if (!clip.loop) {
        _time = std::min(_time, clip.length);
        return;
    }
    while (_time >= clip.length) {
        // With events, passes are taken one at a time so that each fires its own.
        _time = clip.events.empty() ? std::fmod(_time, clip.length) : _time - clip.length;
        _nextEvent = 0;
        FireDue(clip, fired);
    }
}

void Playhead::Finish(const AnimationClip& clip, std::vector<std::string>& fired) {
    _elapsed += clip.length - _time;
    _time = clip.length;
    FireDue(clip, fired);
}

void Playhead::FireDue(const AnimationClip& clip, std::vector<std::string>& fired) {
    for (; _nextEvent < clip.events.size() && clip.events[_nextEvent].time <= _time; ++_nextEvent) {
        fired.push_back(clip.events[_nextEvent].name);
    }
}

}  // namespace engine
