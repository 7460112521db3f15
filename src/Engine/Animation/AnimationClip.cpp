/*
 * Turns the authored form of a clip into tracks and events that can be sampled. Each member of the
 * tracks object has a heading, which says what is driven and how, and keys, whose reading depends
 * on the kind of property found in the heading. Curves can be built only in `WhenLoaded`, because
 * they depend on the clip's length and on whether it loops. Headings and times that make no sense
 * fail the load, so they do not surface during play.
 */
#include "Engine/Animation/AnimationClip.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Strings.h"

namespace engine {
namespace {

constexpr float ShortestClip = 0.001f;  // seconds; bounds the passes of a loop in one frame

// What a heading's property name stands for: the property, the mode when there is no `=`, and the
// run of lanes that the track drives.
struct PropertyName {
    std::string_view name;
    PropertyKind kind;
    TrackMode mode;
    int firstLane = 0;
    int laneCount = 1;
};

// "scale" drives lanes 0 to 2 with one curve, where "scaleX" drives lane 0 alone. The lane given
// for "tint" is a placeholder, since `AddColorTracks` sets the lanes of each track it makes.
constexpr PropertyName PropertyNames[] = {
    {"x", PropertyKind::Position, TrackMode::Add, 0},
    {"y", PropertyKind::Position, TrackMode::Add, 1},
    {"z", PropertyKind::Position, TrackMode::Add, 2},
    {"pitch", PropertyKind::Rotation, TrackMode::Add, 0},
    {"yaw", PropertyKind::Rotation, TrackMode::Add, 1},
    {"angle", PropertyKind::Rotation, TrackMode::Add, 2},
    {"scale", PropertyKind::Scale, TrackMode::Multiply, 0, 3},
    {"scaleX", PropertyKind::Scale, TrackMode::Multiply, 0},
    {"scaleY", PropertyKind::Scale, TrackMode::Multiply, 1},
    {"width", PropertyKind::Size, TrackMode::Add, 0},
    {"height", PropertyKind::Size, TrackMode::Add, 1},
    {"tint", PropertyKind::Tint, TrackMode::Multiply},
    {"alpha", PropertyKind::Alpha, TrackMode::Multiply},
    {"flash", PropertyKind::Flash, TrackMode::Replace},
    {"active", PropertyKind::Active, TrackMode::Replace},
    {"sprite", PropertyKind::Sprite, TrackMode::Replace},
};

// `Lanes(1)` marks the second lane only; `Lanes(0, 3)` marks the first three. `first + count` must
// not exceed 4.
glm::bvec4 Lanes(int first, int count = 1) {
    glm::bvec4 lanes(false);
    for (int lane = first; lane < first + count; ++lane) {
        lanes[lane] = true;
    }
    return lanes;
}

bool RemoveSuffix(std::string_view& text, char suffix) {
    const bool hasIt = text.ends_with(suffix);
    text.remove_suffix(hasIt ? 1 : 0);
    return hasIt;
}

// "Body, Hat?" gives a required "Body" and an optional "Hat". The path is a view into `trimmed`,
// so it is copied before that string goes.
std::vector<TrackTarget> ReadTargets(std::string_view list) {
    std::vector<TrackTarget> targets;
    for (const std::string& item : Split(list, ',')) {
        const std::string trimmed = Trim(item);
        std::string_view path = trimmed;
        const bool isOptional = RemoveSuffix(path, '?');
        targets.push_back({std::string(path), isOptional});
    }
    return targets;
}

void ReadProperty(const Reader& reader, std::string_view name, ClipTrack& track) {
    const bool isAbsolute = RemoveSuffix(name, '=');
    // A parameter is named by the asset and not by the table, so any name passes here. Its mode
    // stays at the track's default, `Replace`, with or without `=`.
    if (name.starts_with('$')) {
        track.kind = PropertyKind::Parameter;
        track.parameter = name.substr(1);
        track.lanes = Lanes(0);
        return;
    }
    const auto* property = FindIf(PropertyNames, [name](const PropertyName& p) { return p.name == name; });
    if (!property) {
        reader.Fail(fmt::format("\"{}\" is not a property that can be animated", name));
    }
    track.kind = property->kind;
    track.mode = isAbsolute ? TrackMode::Replace : property->mode;
    track.lanes = Lanes(property->firstLane, property->laneCount);
}

ClipTrack ReadHeading(const Reader& reader, std::string_view name) {
    // The last dot splits the heading, so the object paths may hold dots themselves. "Body,
    // Hat?.alpha=" has two targets and the property "alpha", which the `=` makes absolute.
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        reader.Fail("expected \"Object.property\"");
    }
    ClipTrack track{.name = std::string(name), .targets = ReadTargets(name.substr(0, dot))};
    ReadProperty(reader, name.substr(dot + 1), track);
    // With the dot in front the target list is empty, which means the player's own object.
    if (track.kind == PropertyKind::Active && dot == 0) {
        reader.Fail("a clip cannot switch the object that plays it");
    }
    return track;
}

AuthoredKeys ReadKeys(const Reader& reader, ClipTrack& track) {
    if (track.kind == PropertyKind::Active) {
        return AuthoredKeys::ReadSteps(reader, [](const Reader& value) { return value.Bool() ? 1.f : 0.f; });
    }
    if (track.kind == PropertyKind::Sprite) {
        // The curve of a sprite track holds indexes: the third key stores its sprite at index 2
        // and gets the value 2. The keys are steps because a value between two indexes would name
        // no sprite.
        return AuthoredKeys::ReadSteps(reader, [&track](const Reader& value) {
            track.sprites.push_back(Read<Sprite>(value));
            return static_cast<float>(track.sprites.size() - 1);
        });
    }
    return AuthoredKeys::ReadNumbers(reader);
}

// One colour curve becomes four tracks: red, green and blue on lanes 0 to 2 of the tint, and alpha
// as a property of its own, whose value is in lane 0. All four keep the heading's targets and
// mode, so "tint=" replaces the alpha as well.
void AddColorTracks(const Reader& reader, ClipTrack track, std::vector<ClipTrack>& tracks) {
    const std::array<AuthoredKeys, 4> channels = AuthoredKeys::ReadColors(reader);
    for (int lane = 0; lane < 3; ++lane) {
        track.lanes = Lanes(lane);
        track.keys = channels[lane];
        tracks.push_back(track);
    }
    track.kind = PropertyKind::Alpha;
    track.lanes = Lanes(0);
    track.keys = channels[3];
    tracks.push_back(track);
}

}  // namespace

ENGINE_REGISTER(AnimationClip)

void Codec<std::vector<ClipTrack>>::Read(const Reader& reader, std::vector<ClipTrack>& tracks) {
    for (const Json::Member& member : reader.Members()) {
        const Reader keys = reader.Member(member);
        ClipTrack track = ReadHeading(keys, member.name);
        if (track.kind == PropertyKind::Tint) {
            AddColorTracks(keys, track, tracks);
        } else {
            // This also fills `track.sprites`, so it has to come before the track is moved away.
            track.keys = ReadKeys(keys, track);
            tracks.push_back(std::move(track));
        }
    }
}

void Codec<std::vector<ClipEvent>>::Read(const Reader& reader, std::vector<ClipEvent>& events) {
    for (const Json::Member& member : reader.Members()) {
        const Reader name = reader.Member(member);
        // The member's name is the time and its value is the event's name.
        events.push_back({AuthoredKeys::ReadTime(name, member.name), name.Text()});
    }
    // Stable, so that events at the same time keep their authored order. `WhenLoaded` relies on
    // the sorting when it checks only the last event.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
}

void AnimationClip::WhenLoaded() {
    if (length < ShortestClip) {
        throw FormatError("a clip needs a length");
    }
    for (ClipTrack& track : tracks) {
        track.curve = track.keys.ToCurve(length, loop);
        // A key exactly at the clip's end is allowed, as is an event.
        if (track.curve.Keys().back().time > length) {
            throw FormatError(fmt::format("the track \"{}\" goes on past the clip's end", track.name));
        }
    }
    if (!events.empty() && events.back().time > length) {
        throw FormatError(fmt::format("the event \"{}\" comes after the clip's end", events.back().name));
    }
}

}  // namespace engine
