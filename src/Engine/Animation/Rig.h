#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Animation/AnimatedProperty.h"

namespace engine {

class AnimationClip;
struct ClipTrack;

/// Some of a rig's channels, visited in order.
class ChannelSet {
public:
    void Add(std::size_t channel);
    void Add(const ChannelSet& other);
    void Remove(std::size_t channel);
    /// Keeps the room.
    void Clear() {
        _first.fill(0);
        std::ranges::fill(_more, 0);
    }

    /// Each bit of the word `index`, of 64 channels from `index * 64`.
    std::uint64_t Word(std::size_t index) const {
        return index < FirstWords                  ? _first[index]
               : index - FirstWords < _more.size() ? _more[index - FirstWords]
                                                   : 0;
    }
    /// Those after it are empty.
    std::size_t WordCount() const { return FirstWords + _more.size(); }
    bool IsEmpty() const {
        const auto isZero = [](std::uint64_t word) { return word == 0; };
        return std::ranges::all_of(_first, isZero) && std::ranges::all_of(_more, isZero);
    }

    /// Reads each word only as it comes to it, so `visit` may change the set.
    template <class Visit>
    void ForEach(const Visit& visit) const {
        for (std::size_t word = 0; word < WordCount(); ++word) {
            VisitWord(word, Word(word), visit);
        }
    }

    template <class Visit>
    static void VisitWord(std::size_t word, std::uint64_t bits, const Visit& visit) {
        for (; bits != 0; bits &= bits - 1) {
            visit(word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
        }
    }

private:
    // The first words lie in the set itself. They hold every channel of most rigs, so that a frame seldom
    // follows a pointer to the rest.
    static constexpr std::size_t FirstWords = 1;

    /// Makes room for it.
    std::uint64_t& WordAt(std::size_t index);

    std::array<std::uint64_t, FirstWords> _first{};
    std::vector<std::uint64_t> _more;  // from the word `FirstWords` on
};

/// What the playing clips make of each property of a rig. Only the channels in `written` may differ from
/// `PropertyPose{}`, which changes nothing, so a frame resets and visits no others.
struct Pose {
    std::vector<PropertyPose> channels;  // one for each of the rig's, or none before the first frame
    ChannelSet written;
};

/// A clip whose tracks have found their properties in one rig.
struct BoundClip {
    struct Track {
        const ClipTrack* source;
        std::uint32_t channel;
        float gain;
    };

    /// Drives `pose`, which has an entry for each channel, on top of what it holds.
    void Sample(float time, Pose& pose) const;

    /// The same as clearing `pose` and sampling, for a pose that holds this clip's last sample and nothing
    /// else, of a clip that `canResample`: writes over the lanes that the clip drives and leaves the rest.
    void Resample(float time, Pose& pose) const;

    /// For a clip that `canResample`: the pose that the players of clips bound alike, in rigs of the same
    /// size, resample into in turn, made from `pose`, which holds this clip's sample alone with an entry for
    /// each of the rig's `channelCount` channels. Every frame writes such a pose anew, and one of each
    /// player's own would have left the cache since the last. `user` tells apart the players that must never
    /// share, as the layers of one animator, which are all sampled before any is shown. `pose` is read only
    /// when the shared one is looked for.
    Pose& SteadyPose(const void* user, const Pose& pose, size_t channelCount) {
        // A rig that has bound more channels since needs a larger pose.
        if (!steadyPose || steadyPose->channels.size() != channelCount) [[unlikely]] {
            FindSteadyPose(user, pose);
        }
        return *steadyPose;
    }
    /// Out of line, as `SteadyPose` seldom needs it.
    void FindSteadyPose(const void* user, const Pose& pose);

    const AnimationClip* clip = nullptr;  // assets outlive the scene
    std::vector<Track> tracks;
    ChannelSet channels;  // that the tracks drive
    // Each lane that the tracks drive is driven by one of them alone, every time, so that a sample leaves
    // nothing that the next would not write over.
    bool canResample = false;
    std::shared_ptr<Pose> steadyPose;  // see `SteadyPose`
};

/// The properties that one player animates. A property's rest value is taken when clips begin to drive it
/// and put back when they stop, so in between it belongs to the game.
class Rig {
public:
    std::size_t ChannelCount() const { return _channels.size(); }

    /// Logs an error for each required piece that is not found at or below `root`.
    BoundClip Bind(SceneObject& root, const AnimationClip& clip, float moveScale = 1);

    /// The same clips, shared with the rigs of as many channels that bound theirs alike, as the animators of
    /// one template do, so that a frame of many reads them once. For clips bound after all of this rig's.
    std::shared_ptr<std::vector<BoundClip>> Share(std::vector<BoundClip> clips) const;
    std::shared_ptr<BoundClip> Share(BoundClip clip) const;

    /// Makes `pose` one that changes nothing, with an entry for each channel.
    void Clear(Pose& pose) const;

    /// Makes `to` the same as `from`.
    static void Copy(const Pose& from, Pose& to);

    /// Forgets `pose`, so that it has no entries.
    static void Empty(Pose& pose);

    /// Moves `pose` back towards `from`, all the way at `share` 0. Switches and sprites do not fade, and
    /// nothing fades from a pose without entries.
    void FadeIn(Pose& pose, const Pose& from, float share) const;

    /// Shows `pose` with each of `upper` laid over it, from the bottom up: writes the properties whose look
    /// changed since the last time, in the order of their channels.
    void Apply(const Pose& pose, std::span<const Pose* const> upper = {});

    /// Puts every driven property back to rest.
    void Release();

    /// Starts to bring the driven channels and their properties into the cache, which they have mostly left
    /// since the last frame, so that they come while the layers advance and sample rather than one by one as
    /// they are shown. A rig also holds the channels of every other state, which the next frame seldom shows.
    /// Changes nothing.
    void Prefetch() const;

private:
    // What showing a channel reads each frame, one to a cache line; what only binding needs is in `Source`.
    struct alignas(64) Channel {
        PropertyPose shown;
        AnimatedProperty* property;  // owned by the channel's source
        glm::bvec4 lanes{false};
        PropertyKind kind;
    };
    static_assert(sizeof(Channel) == 64);

    struct Source {
        std::unique_ptr<AnimatedProperty> property;
        std::string parameter;
    };

    std::size_t ChannelOf(std::unique_ptr<AnimatedProperty> property, const ClipTrack& track);
    /// Writes the channel's property if `pose` looks other than the one shown.
    void Show(std::size_t index, const PropertyPose& pose);
    /// Notes that clips begin or stop driving a channel, and takes the rest value of one that they begin to.
    void SetDriven(std::size_t index, bool isDriven);
    // Out of line, so that the loops that visit the channels stay small.
    [[gnu::noinline]] void Write(Channel& channel, const PropertyPose& pose);

    std::vector<Channel> _channels;
    std::vector<Source> _sources;  // one for each channel
    ChannelSet _driven;            // the channels whose `shown` is driven
};

}  // namespace engine
