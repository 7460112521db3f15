#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Animation/Playhead.h"

namespace engine {

/// Plays one clip at a time as a timeline, whose events are its signals. The last look stays until the next
/// play, or until the player is disabled.
class TimelinePlayer final : public AnimationPlayer {
public:
    TimelinePlayer() : AnimationPlayer(false) {}

    /// Stops the one that plays.
    void SetTimeline(Ref<AnimationClip> clip);

    /// Starts from the beginning, whose look shows at once.
    void Play();
    /// Leaves the look as it is; the pending signals never fire.
    void Stop() { SetPlaying(false); }
    /// Shows the final look and fires the pending signals. Does nothing unless it is playing.
    void SkipToEnd();

    using AnimationPlayer::IsPlaying;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Advance(float seconds) override;
    void Rewind();
    void Show();

    OptionalRef<AnimationClip> timeline;
    bool playOnEnable = false;
    std::shared_ptr<BoundClip> _bound;  // shared with players alike; none before the first play
    Pose _pose;                    // from the first frame of a play; later frames show the clip's shared one
    bool _holdsClipAlone = false;  // the last pose is a sample of the bound clip alone
    Playhead _playhead;

    ENGINE_FIELDS(TimelinePlayer, timeline, playOnEnable)
};

}  // namespace engine
