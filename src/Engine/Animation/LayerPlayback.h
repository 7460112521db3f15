#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Animation/Playhead.h"
#include "Engine/Animation/Rig.h"
#include "Engine/Animation/StateMachine.h"

namespace engine {

/// What happened in an animator's frame, gathered so that no listener runs while its layers are moving.
struct AnimatorNews {
    std::vector<std::string> events;
    std::vector<const AnimationState*> exited;
    std::vector<size_t> usedTriggers;
};

/// One animator's way through one layer of its state machine.
///
/// An animator's layers lie side by side, each beginning a cache line with the fields that every frame reads.
class alignas(64) LayerPlayback {
public:
    /// `clips` has an entry for each state. Layers of animators alike share them.
    LayerPlayback(const StateLayer& layer, std::shared_ptr<std::vector<BoundClip>> clips)
        : _layer(&layer), _clips(std::move(clips)) {}

    const AnimationState& State() const { return _layer->states[_state]; }

    void Restart();
    /// `parameters` holds the value of each of the machine's.
    void Advance(float seconds, std::span<const float> parameters, AnimatorNews& news);
    /// The pose of this frame. A layer that plays on in one clip resamples it into a pose that it shares
    /// with the same layer of the animators whose rigs are alike, and keeps only the time: every frame writes
    /// such a pose anew, and a pose of its own would have left the cache since the last one.
    const Pose& Sample(const Rig& rig);
    /// The last sample wrote nothing, as at a state without a clip. Told apart without reading the pose,
    /// which lies on another cache line than what a frame of such a layer reads else.
    bool ShowsNothing() const { return _isPoseEmpty; }
    /// Starts to bring what the next frame's sample reads of the clip into the cache. Changes nothing.
    void Prefetch() const { __builtin_prefetch(Clip().tracks.data()); }

private:
    /// The first exit that opens within the next `clipSeconds`, and how far off it is.
    struct DueExit {
        const StateExit* exit = nullptr;
        float clipSeconds = 0;
    };

    BoundClip& Clip() const { return (*_clips)[_state]; }
    DueExit NextExit(float clipSeconds, bool onlyTimed, std::span<const float> parameters) const;
    float Rate(std::span<const float> parameters) const;
    void PlayTo(const DueExit& due, AnimatorNews& news);
    void Take(const StateExit& exit, AnimatorNews& news);

    const StateLayer* _layer;
    std::shared_ptr<std::vector<BoundClip>> _clips;
    size_t _state = 0;
    Playhead _playhead;
    float _fadeSeconds = 0;
    float _secondsInState = 0;
    bool _isSampled = false;       // since the start; the first frame so needs no fade
    bool _holdsClipAlone = false;  // the last pose is a sample of this state's clip, without a fade
    // The last pose went to the clip's shared one, at `_steadyTime`, so `_pose` is out of date.
    bool _isPoseShared = false;
    // The last sample was `_pose`, which wrote nothing and has an entry for each of the rig's channels:
    // the rig binds no more once its animator has made its layers.
    bool _isPoseEmpty = false;
    float _steadyTime = 0;
    Pose _pose;
    // Read only in a fade, or in a frame that takes an exit.
    Pose _fadingPose;
    std::vector<size_t> _usedTriggers;  // in this frame; other layers still see them
};

}  // namespace engine
