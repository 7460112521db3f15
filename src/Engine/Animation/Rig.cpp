#include "Engine/Animation/Rig.h"

#include <map>

#include <fmt/format.h>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Registry.h"
#include "Engine/Scene/SceneObject.h"

namespace engine {
namespace {

bool IsSwitch(PropertyKind kind) {
    return kind == PropertyKind::Active || kind == PropertyKind::Sprite;
}

SceneObject* FindNearest(SceneObject& root, std::string_view name) {
    std::vector<SceneObject*> queue{&root};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const std::shared_ptr<SceneObject>& child : queue[next]->ChildList()) {
            if (child->Name() == name) {
                return child.get();
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

SceneObject* FindPiece(SceneObject& root, std::string_view path) {
    if (path.empty()) {
        return &root;
    }
    const size_t slash = path.find('/');
    SceneObject* first = FindNearest(root, path.substr(0, slash));
    return first && slash != std::string_view::npos ? FindPiece(*first, path.substr(slash + 1)) : first;
}

std::vector<std::unique_ptr<AnimatedProperty>> FindProperties(SceneObject& root, const ClipTrack& track,
                                                              const TrackTarget& target) {
    SceneObject* piece = FindPiece(root, target.path);
    return piece ? AnimatedProperty::Find(*piece, track.kind, track.parameter)
                 : std::vector<std::unique_ptr<AnimatedProperty>>();
}

// `from` is the pose that the track drives on top of: `pose` itself, or the one that changes nothing.
void Drive(PropertyPose& pose, const PropertyPose& from, const ClipTrack& track, float value) {
    pose.driven = true;
    if (track.kind == PropertyKind::Sprite) {
        pose.sprite = &track.sprites[static_cast<size_t>(value)];
        return;
    }
    const float factor = track.mode == TrackMode::Add ? 1 : track.mode == TrackMode::Multiply ? value : 0;
    const float offset = track.mode == TrackMode::Multiply ? 0 : value;
    for (int lane = 0; lane < 3; ++lane) {
        if (track.lanes[lane]) {
            pose.factor[lane] = from.factor[lane] * factor;
            pose.offset[lane] = from.offset[lane] * factor + offset;
        }
    }
}

// Only tracks that drive every time, and none that meet another on a lane.
bool CanResample(const BoundClip& bound) {
    std::vector<glm::bvec4> driven;
    for (const BoundClip::Track& track : bound.tracks) {
        if (IsSwitch(track.source->kind)) {
            return false;
        }
        driven.resize(std::max<size_t>(driven.size(), track.channel + 1), glm::bvec4(false));
        if (glm::any(driven[track.channel] && track.source->lanes)) {
            return false;
        }
        driven[track.channel] = driven[track.channel] || track.source->lanes;
    }
    return true;
}

constexpr size_t WordBits = 64;

// As `==`, without stopping at the first difference, which the compiler can do four lanes at a time.
int SameLanes(const glm::vec4& a, const glm::vec4& b) {
    return int{a.x == b.x} & int{a.y == b.y} & int{a.z == b.z} & int{a.w == b.w};
}

bool SamePose(const PropertyPose& a, const PropertyPose& b) {
    return (SameLanes(a.factor, b.factor) & SameLanes(a.offset, b.offset) & int{a.sprite == b.sprite} &
            int{a.driven == b.driven}) != 0;
}

// The value of the last track's source. The tracks of one source lie together and share their gain, so that
// its curve is evaluated once for all the properties that it drives.
class TrackValue {
public:
    float At(const BoundClip::Track& track, float time) {
        if (track.source != _source) {
            _source = track.source;
            _value = track.source->curve.Evaluate(time) * track.gain;
        }
        return _value;
    }

private:
    const ClipTrack* _source = nullptr;
    float _value = 0;
};

// What binding made of a clip, so that the players of clips alike can tell.
void AddLikeness(std::vector<std::uintptr_t>& likeness, const BoundClip& clip) {
    likeness.insert(likeness.end(), {reinterpret_cast<std::uintptr_t>(clip.clip), clip.tracks.size()});
    for (const BoundClip::Track& track : clip.tracks) {
        likeness.insert(likeness.end(), {reinterpret_cast<std::uintptr_t>(track.source), track.channel,
                                         std::bit_cast<std::uint32_t>(track.gain)});
    }
}

// A cache of the game's: what players bound alike share, by likeness, each held while one shares it.
template <class Shared>
class SharedByLikeness final : public Object {
public:
    template <class Make>
    std::shared_ptr<Shared> Find(const std::vector<std::uintptr_t>& likeness, const Make& make) {
        std::weak_ptr<Shared>& entry = _shared[likeness];
        std::shared_ptr<Shared> shared = entry.lock();
        if (!shared) {
            shared = make();
            entry = shared;
        }
        if (_shared.size() >= _sweepAt) {
            std::erase_if(_shared, [](const auto& held) { return held.second.expired(); });
            _sweepAt = std::max<size_t>(64, 2 * _shared.size());
        }
        return shared;
    }

private:
    std::map<std::vector<std::uintptr_t>, std::weak_ptr<Shared>> _shared;
    size_t _sweepAt = 64;  // entries, when those of what is no longer shared are swept
};

void Stack(PropertyPose& pose, const PropertyPose& upper) {
    if (upper.driven) {
        pose.factor *= upper.factor;
        pose.offset = pose.offset * upper.factor + upper.offset;
        pose.sprite = upper.sprite;
        pose.driven = true;
    }
}

}  // namespace

void ChannelSet::Add(size_t channel) {
    WordAt(channel / WordBits) |= uint64_t{1} << (channel % WordBits);
}

void ChannelSet::Add(const ChannelSet& other) {
    for (size_t word = 0; word < other.WordCount(); ++word) {
        WordAt(word) |= other.Word(word);
    }
}

void ChannelSet::Remove(size_t channel) {
    if (const size_t word = channel / WordBits; word < WordCount()) {
        WordAt(word) &= ~(uint64_t{1} << (channel % WordBits));
    }
}

uint64_t& ChannelSet::WordAt(size_t index) {
    if (index < FirstWords) {
        return _first[index];
    }
    if (index - FirstWords >= _more.size()) {
        _more.resize(index - FirstWords + 1);
    }
    return _more[index - FirstWords];
}

void BoundClip::Sample(float time, Pose& pose) const {
    TrackValue value;
    for (const Track& track : tracks) {
        if (!IsSwitch(track.source->kind) || time >= track.source->curve.Keys().front().time) {
            PropertyPose& driven = pose.channels[track.channel];
            Drive(driven, driven, *track.source, value.At(track, time));
        }
    }
    pose.written.Add(channels);
}

void BoundClip::Resample(float time, Pose& pose) const {
    static constexpr PropertyPose AtRest{};
    TrackValue value;
    for (const Track& track : tracks) {
        Drive(pose.channels[track.channel], AtRest, *track.source, value.At(track, time));
    }
}

// A resample writes all that such a clip drives, and the rest of the pose stays at rest; so whichever player
// wrote the pose last, it becomes each one's own sample.
void BoundClip::FindSteadyPose(const void* user, const Pose& pose) {
    std::vector<std::uintptr_t> likeness{reinterpret_cast<std::uintptr_t>(user), pose.channels.size()};
    AddLikeness(likeness, *this);
    steadyPose = Single<SharedByLikeness<Pose>>().Find(likeness, [&] {
        auto steady = std::make_shared<Pose>();
        Rig::Copy(pose, *steady);
        return steady;
    });
}

BoundClip Rig::Bind(SceneObject& root, const AnimationClip& clip, float moveScale) {
    BoundClip bound{&clip};
    for (const ClipTrack& track : clip.tracks) {
        const bool isMove = track.kind == PropertyKind::Position && track.mode == TrackMode::Add;
        for (const TrackTarget& target : track.targets) {
            auto properties = FindProperties(root, track, target);
            if (properties.empty() && !target.isOptional) {
                Log::Error(
                    fmt::format("{}: the track \"{}\" of the clip \"{}\" finds nothing to drive in \"{}\".",
                                root.Path(), track.name, clip.AssetName(), target.path));
            }
            for (std::unique_ptr<AnimatedProperty>& property : properties) {
                const size_t channel = ChannelOf(std::move(property), track);
                bound.tracks.push_back({&track, static_cast<uint32_t>(channel), isMove ? moveScale : 1});
                bound.channels.Add(channel);
            }
        }
    }
    bound.canResample = CanResample(bound);
    return bound;
}

// The clips of rigs of one size bound alike are the same, apart from the pose that they share, which their
// likeness finds alike too.
std::shared_ptr<std::vector<BoundClip>> Rig::Share(std::vector<BoundClip> clips) const {
    std::vector<std::uintptr_t> likeness{ChannelCount()};
    for (const BoundClip& clip : clips) {
        AddLikeness(likeness, clip);
    }
    return Single<SharedByLikeness<std::vector<BoundClip>>>().Find(
        likeness, [&] { return std::make_shared<std::vector<BoundClip>>(std::move(clips)); });
}

std::shared_ptr<BoundClip> Rig::Share(BoundClip clip) const {
    std::vector<BoundClip> clips;
    clips.push_back(std::move(clip));
    const std::shared_ptr<std::vector<BoundClip>> shared = Share(std::move(clips));
    return {shared, &shared->front()};
}

void Rig::Clear(Pose& pose) const {
    pose.written.ForEach([&pose](size_t i) { pose.channels[i] = {}; });
    pose.written.Clear();
    pose.channels.resize(_channels.size());
}

void Rig::Copy(const Pose& from, Pose& to) {
    if (&from == &to) {
        return;
    }
    to.written.ForEach([&to](size_t i) { to.channels[i] = {}; });
    to.channels.resize(from.channels.size());
    from.written.ForEach([&](size_t i) { to.channels[i] = from.channels[i]; });
    to.written = from.written;
}

void Rig::Empty(Pose& pose) {
    pose.channels.clear();
    pose.written.Clear();
}

// A channel written in neither pose is at `PropertyPose{}` in both, which the fade leaves as it is.
void Rig::FadeIn(Pose& pose, const Pose& from, float share) const {
    const size_t words = std::max(pose.written.WordCount(), from.written.WordCount());
    for (size_t word = 0; word < words; ++word) {
        ChannelSet::VisitWord(word, pose.written.Word(word) | from.written.Word(word), [&](size_t i) {
            if (i < from.channels.size() && !IsSwitch(_channels[i].kind)) {
                PropertyPose& to = pose.channels[i];
                to.factor = LerpUnclamped(from.channels[i].factor, to.factor, share);
                to.offset = LerpUnclamped(from.channels[i].offset, to.offset, share);
                to.driven |= from.channels[i].driven;
            }
        });
    }
    pose.written.Add(from.written);
}

// Inlined into the loops that visit a frame's channels, for many of them look as they did and cost only this.
inline void Rig::Show(size_t index, const PropertyPose& pose) {
    Channel& channel = _channels[index];
    if ((pose.driven || channel.shown.driven) && !SamePose(pose, channel.shown)) {
        if (pose.driven != channel.shown.driven) {
            SetDriven(index, pose.driven);
        }
        Write(channel, pose);
    }
}

// A channel outside all these sets neither is driven nor was. Switching an object runs its hooks, which may
// bind, release or show again; so these loops hold no iterators, and read each channel's poses as they come
// to it.
void Rig::Apply(const Pose& pose, std::span<const Pose* const> upper) {
    size_t words = std::max(pose.written.WordCount(), _driven.WordCount());
    for (const Pose* layer : upper) {
        words = std::max(words, layer->written.WordCount());
    }
    for (size_t word = 0; word < words; ++word) {
        uint64_t stacked = 0;
        for (const Pose* layer : upper) {
            stacked |= layer->written.Word(word);
        }
        for (uint64_t bits = pose.written.Word(word) | _driven.Word(word) | stacked; bits != 0;
             bits &= bits - 1) {
            const int bit = std::countr_zero(bits);
            const size_t i = word * WordBits + bit;
            if (i >= pose.channels.size()) {
                return;
            }
            if ((stacked >> bit & 1) == 0) {
                Show(i, pose.channels[i]);
                continue;
            }
            PropertyPose shown = pose.channels[i];
            for (const Pose* layer : upper) {
                if ((layer->written.Word(word) >> bit & 1) != 0) {
                    Stack(shown, layer->channels[i]);
                }
            }
            Show(i, shown);
        }
    }
}

void Rig::Prefetch() const {
    _driven.ForEach([this](size_t i) { __builtin_prefetch(_channels[i].property); });
}

void Rig::Release() {
    for (size_t i = 0; i < _channels.size(); ++i) {
        Show(i, {});
    }
}

size_t Rig::ChannelOf(std::unique_ptr<AnimatedProperty> property, const ClipTrack& track) {
    size_t index = 0;
    while (index < _channels.size() &&
           (_channels[index].kind != track.kind ||
            _channels[index].property->OwnerIdentity() != property->OwnerIdentity() ||
            _sources[index].parameter != track.parameter)) {
        ++index;
    }
    if (index == _channels.size()) {
        _channels.push_back({.property = property.get(), .kind = track.kind});
        _sources.push_back({std::move(property), track.parameter});
    }
    Channel& channel = _channels[index];
    channel.lanes = channel.lanes || track.lanes;
    return index;
}

void Rig::SetDriven(size_t index, bool isDriven) {
    if (isDriven) {
        _channels[index].property->Capture();
        _driven.Add(index);
    } else {
        _driven.Remove(index);
    }
}

void Rig::Write(Channel& channel, const PropertyPose& pose) {
    // The hooks that writing runs may show again or bind, which moves the poses and the channels. Copied
    // from a value of its own, which cannot overlap the channel, the pose moves in whole vectors.
    const PropertyPose shown = pose;
    channel.shown = shown;
    channel.property->Write(shown, channel.lanes);
}

}  // namespace engine
