#include "Engine/Animation/Rig.h"

#include <fmt/format.h>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Log.h"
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

void Drive(PropertyPose& pose, const ClipTrack& track, float value) {
    pose.driven = true;
    if (track.kind == PropertyKind::Sprite) {
        pose.sprite = &track.sprites[static_cast<size_t>(value)];
        return;
    }
    const float factor = track.mode == TrackMode::Add ? 1 : track.mode == TrackMode::Multiply ? value : 0;
    const float offset = track.mode == TrackMode::Multiply ? 0 : value;
    for (int lane = 0; lane < 3; ++lane) {
        if (track.lanes[lane]) {
            pose.factor[lane] *= factor;
            pose.offset[lane] = pose.offset[lane] * factor + offset;
        }
    }
}

}  // namespace

void BoundClip::Sample(float time, Pose& pose) const {
    for (const Track& track : tracks) {
        const Curve& curve = track.source->curve;
        if (!IsSwitch(track.source->kind) || time >= curve.Keys().front().time) {
            Drive(pose[track.channel], *track.source, curve.Evaluate(time) * track.gain);
        }
    }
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
                bound.tracks.push_back(
                    {&track, ChannelOf(std::move(property), track), isMove ? moveScale : 1});
            }
        }
    }
    return bound;
}

void Rig::FadeIn(Pose& pose, const Pose& from, float share) const {
    for (size_t i = 0; i < from.size(); ++i) {
        if (!IsSwitch(_channels[i].kind)) {
            pose[i].factor = LerpUnclamped(from[i].factor, pose[i].factor, share);
            pose[i].offset = LerpUnclamped(from[i].offset, pose[i].offset, share);
            pose[i].driven |= from[i].driven;
        }
    }
}

void Rig::Stack(Pose& pose, const Pose& upper) {
    for (size_t i = 0; i < upper.size(); ++i) {
        if (upper[i].driven) {
            pose[i].factor *= upper[i].factor;
            pose[i].offset = pose[i].offset * upper[i].factor + upper[i].offset;
            pose[i].sprite = upper[i].sprite;
            pose[i].driven = true;
        }
    }
}

// Switching an object runs its hooks, which may bind or release; so these loops hold no iterators.
void Rig::Apply(const Pose& pose) {
    for (size_t i = 0; i < pose.size(); ++i) {
        Show(i, pose[i]);
    }
}

void Rig::Release() {
    for (size_t i = 0; i < _channels.size(); ++i) {
        Show(i, {});
    }
}

size_t Rig::ChannelOf(std::unique_ptr<AnimatedProperty> property, const ClipTrack& track) {
    auto channel = std::ranges::find_if(_channels, [&](const Channel& known) {
        return known.kind == track.kind && known.property->OwnerIdentity() == property->OwnerIdentity() &&
               known.parameter == track.parameter;
    });
    if (channel == _channels.end()) {
        channel = _channels.insert(channel, {std::move(property), track.kind, track.parameter});
    }
    channel->lanes = channel->lanes || track.lanes;
    return channel - _channels.begin();
}

void Rig::Show(size_t index, PropertyPose pose) {
    Channel& channel = _channels[index];
    if ((!pose.driven && !channel.shown.driven) || pose == channel.shown) {
        return;
    }
    if (!channel.shown.driven) {
        channel.property->Capture();
    }
    channel.shown = pose;
    channel.property->Write(pose, channel.lanes);
}

}  // namespace engine
