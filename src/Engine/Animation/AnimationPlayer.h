#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/Rig.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/UpdateList.h"

namespace engine {

/// The base of the components that play clips on their object and its descendants. It advances in the
/// frame's animation phase, and puts everything back to rest when it is disabled.
class AnimationPlayer : public Component {
public:
    /// The playback speed; 0 freezes.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    /// Raised with the name of each clip event, after the pose is shown and the calls in `on` are made.
    Event<std::string> signalled;

protected:
    explicit AnimationPlayer(bool isPlaying = true) : _isPlaying(isPlaying) {}

    /// Runs in the animation phase of each frame in which the player is playing.
    virtual void Advance(float seconds) = 0;

    /// Overrides must call these.
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Those after a listener that disables the player are dropped.
    void Signal(const std::vector<std::string>& events);

    bool IsPlaying() const { return _isPlaying; }
    /// A player that is not playing rests: the frame passes it by without reading it.
    void SetPlaying(bool isPlaying);

    Rig _rig;

private:
    class Playing;

    void Tick();

    bool _isPlaying;

    float speed = 1;
    bool realTime = false;
    OrderedMap<std::string, Event<>> on;
    int _playingSlot = UpdateList<AnimationPlayer>::Unlisted;

    ENGINE_FIELDS(AnimationPlayer, speed, realTime, on)
};

}  // namespace engine
