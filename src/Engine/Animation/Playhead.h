#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class AnimationClip;

/// A position in a clip that only moves forward, and so meets each event exactly once a pass.
class Playhead {
public:
    /// Moves on by `seconds` and appends the events passed to `fired`.
    void Advance(const AnimationClip& clip, float seconds, std::vector<std::string>& fired);

    /// Moves to the end of this pass, even of a clip that loops.
    void Finish(const AnimationClip& clip, std::vector<std::string>& fired);

    /// Seconds into the clip.
    float Time() const { return _time; }

    /// Seconds since the start, which go on counting past the clip's end and through its loops.
    float Elapsed() const { return _elapsed; }

private:
    void FireDue(const AnimationClip& clip, std::vector<std::string>& fired);

    float _time = 0;
    float _elapsed = 0;
    std::size_t _nextEvent = 0;
};

}  // namespace engine
