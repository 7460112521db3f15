/*
 * Turns the JSON forms of a curve into keys, whose times are either as written or, for a list,
 * shares from 0 to 1. Apart from the name of an ease, every form goes through Read with a function
 * that takes one float from a value, so a colour is read once for each channel. ToCurve then fits
 * the shares to a length and has the keys sorted and smoothed.
 */
#include "Engine/Animation/AuthoredKeys.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Assets/Codec.h"

namespace engine {
namespace {

Ease ReadEase(const Reader& reader, std::string_view name) {
    const std::optional<Ease> ease = ParseEnum<Ease>(name);
    if (!ease) {
        reader.Fail(fmt::format("\"{}\" is not an ease", name));
    }
    // Relies on Fail not returning, for there is no ease to dereference then.
    return *ease;
}

Keyframe ReadTimedKey(const Reader& member, std::string_view name, float value) {
    // "0.2 OutBack" gives the time 0.2 and the ease. Without a space the whole name is the time.
    const size_t space = name.find(' ');
    Keyframe key{AuthoredKeys::ReadTime(member, name.substr(0, space)), value};
    if (space != std::string_view::npos) {
        key.ease = ReadEase(member, name.substr(space + 1));
    }
    return key;
}

}  // namespace

AuthoredKeys AuthoredKeys::ReadNumbers(const Reader& reader) {
    if (!reader.Value().IsString()) {
        return Read(reader, &Reader::Float);
    }
    AuthoredKeys eased;
    eased._keys = Curve(ReadEase(reader, reader.Text())).Keys();
    // The ease's two keys lie at 0 and 1, so as shares they stretch to whatever length is asked
    // for.
    eased._isSpread = true;
    return eased;
}

std::array<AuthoredKeys, 4> AuthoredKeys::ReadColors(const Reader& reader) {
    const auto read = [&](float Color::* channel) {
        return Read(reader, [channel](const Reader& value) { return engine::Read<Color>(value).*channel; });
    };
    return {read(&Color::r), read(&Color::g), read(&Color::b), read(&Color::a)};
}

AuthoredKeys AuthoredKeys::ReadSteps(const Reader& reader, const ValueReader& readValue) {
    AuthoredKeys steps = Read(reader, readValue);
    const auto count = static_cast<float>(steps._keys.size());
    for (Keyframe& key : steps._keys) {
        key.ease = Ease::Step;
        // Four listed values come at 0, 1/3, 2/3 and 1; times 3/4 they start at 0, 0.25, 0.5 and
        // 0.75, which leaves the last its quarter.
        key.time *= steps._isSpread ? (count - 1) / count : 1;
    }
    return steps;
}

float AuthoredKeys::ReadTime(const Reader& member, std::string_view text) {
    float time = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), time);
    // The parse stops at the first character that it cannot use, so the check of the end turns
    // down "0.2s". It also accepts "inf" and "nan", which the last test catches.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(time)) {
        member.Fail(fmt::format("\"{}\" is not a time", text));
    }
    return time;
}

Curve AuthoredKeys::ToCurve(float length, bool cyclic) const {
    std::vector<Keyframe> keys = _keys;
    for (Keyframe& key : keys) {
        key.time *= _isSpread ? length : 1;
    }
    return Curve::Smooth(std::move(keys), cyclic);
}

AuthoredKeys AuthoredKeys::Read(const Reader& reader, const ValueReader& readValue) {
    AuthoredKeys result;
    if (reader.Value().IsObject()) {
        for (const Json::Member& member : reader.Members()) {
            const Reader value = reader.Member(member);
            result._keys.push_back(ReadTimedKey(value, member.name, readValue(value)));
        }
    } else if (reader.Value().IsArray()) {
        const size_t count = reader.Items().size();
        for (size_t i = 0; i < count; ++i) {
            // Three items lie at 0, 0.5 and 1. A single one would divide 0 by 0.
            const float share = i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(count - 1);
            result._keys.push_back({share, readValue(reader.Item(i))});
        }
        result._isSpread = true;
    } else {
        result._keys.push_back({0, readValue(reader)});
    }
    if (result._keys.empty()) {
        reader.Fail("expected at least one key");
    }
    return result;
}

}  // namespace engine
