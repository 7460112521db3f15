#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/AnimatedProperty.h"
#include "Engine/Animation/AuthoredKeys.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Render/Sprite.h"

namespace engine {

/// How a track's value meets the property's value at rest.
enum class TrackMode { Add, Multiply, Replace };

/// An object that a track drives, as a path of names below the player; empty for the player's own.
struct TrackTarget {
    std::string path;
    bool isOptional = false;
};

/// One curve, driving some lanes of one property. What sampling reads comes first, in one cache line.
struct alignas(64) ClipTrack {
    Curve curve;  // the keys over the clip's length
    PropertyKind kind = PropertyKind::Position;
    glm::bvec4 lanes{false};
    TrackMode mode = TrackMode::Replace;
    std::string name;  // as authored
    std::vector<TrackTarget> targets;
    std::string parameter;        // of a `Parameter` track
    std::vector<Sprite> sprites;  // of a `Sprite` track, whose curve gives indexes into it
    AuthoredKeys keys;
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

template <>
struct Codec<std::vector<ClipTrack>> {
    static void Read(const Reader& reader, std::vector<ClipTrack>& tracks);
};

template <>
struct Codec<std::vector<ClipEvent>> {
    static void Read(const Reader& reader, std::vector<ClipEvent>& events);
};

/// Key-framed changes to objects that it knows only by name, so any number of rigs can share it. An
/// `Animator` plays it as a state and a `TimelinePlayer` as a timeline. See docs/engine/animation.md.
class AnimationClip final : public Asset {
public:
    float length = 1;  // seconds
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;  // in order of time

private:
    void WhenLoaded() override;

    ENGINE_FIELDS(AnimationClip, length, loop, tracks, events)
};

}  // namespace engine
