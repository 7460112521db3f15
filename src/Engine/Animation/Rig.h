#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimatedProperty.h"

namespace engine {

class AnimationClip;
struct ClipTrack;

/// What the playing clips make of each property of a rig.
using Pose = std::vector<PropertyPose>;

/// A clip whose tracks have found their properties in one rig.
struct BoundClip {
    struct Track {
        const ClipTrack* source;
        std::size_t channel;
        float gain;
    };

    void Sample(float time, Pose& pose) const;

    const AnimationClip* clip = nullptr;  // assets outlive the scene
    std::vector<Track> tracks;
};

/// The properties that one player animates. A property's rest value is taken when clips begin to drive it
/// and put back when they stop, so in between it belongs to the game.
class Rig {
public:
    /// Logs an error for each required piece that is not found at or below `root`.
    BoundClip Bind(SceneObject& root, const AnimationClip& clip, float moveScale = 1);

    /// Makes `pose` one that changes nothing.
    void Clear(Pose& pose) const { pose.assign(_channels.size(), {}); }

    /// Moves `pose` back towards `from`, all the way at `share` 0. Switches and sprites do not fade.
    void FadeIn(Pose& pose, const Pose& from, float share) const;

    /// Lays `upper` over `pose`.
    static void Stack(Pose& pose, const Pose& upper);

    void Apply(const Pose& pose);

    /// Puts every driven property back to rest.
    void Release();

private:
    struct Channel {
        std::unique_ptr<AnimatedProperty> property;
        PropertyKind kind;
        std::string parameter;
        glm::bvec4 lanes{false};
        PropertyPose shown;
    };

    std::size_t ChannelOf(std::unique_ptr<AnimatedProperty> property, const ClipTrack& track);
    void Show(std::size_t index, PropertyPose pose);

    std::vector<Channel> _channels;
};

}  // namespace engine
