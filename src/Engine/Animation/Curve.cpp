/*
 * Evaluates a value over time between two neighbouring keys, along an ease or along a cubic that
 * follows their tangents. The constructor that takes keys sorts them, and both Smooth and Evaluate
 * count on that order. Smooth replaces the tangents of two or more keys with ones drawn from the
 * slopes on either side.
 */
#include "Engine/Animation/Curve.h"

#include <algorithm>
#include <utility>

#include "Engine/Animation/AuthoredKeys.h"

namespace engine {
namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

// The harmonic mean is flat at a turning point and never steep enough to overshoot.
float TangentBetween(float before, float after) {
    // Slopes of 1 and 3 give 1.5, and slopes of 2 and -1 give 0. The test also keeps the sum from
    // being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Interpolate(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    if (to.ease) {
        return from.value + rise * Evaluate(*to.ease, t);
    }
    // The bulge is what the cubic adds to the straight line. Its factor t * (1 - t) is 0 at both
    // keys, so their values are met exactly, while the slopes there come out as the two tangents.
    const float bulge = (from.outTangent * span - rise) * (1 - t) - (to.inTangent * span - rise) * t;
    return from.value + rise * t + bulge * t * (1 - t);
}

}  // namespace

Curve::Curve(Ease ease) : _keys{{.time = 0, .value = 0}, {.time = 1, .value = 1, .ease = ease}} {}

Curve::Curve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Keys mostly come in order, and a stable sort takes a buffer even for one key.
    if (!std::ranges::is_sorted(_keys, {}, &Keyframe::time)) {
        std::ranges::stable_sort(_keys, {}, &Keyframe::time);
    }
}

Curve Curve::Constant(float value) {
    return Curve(std::vector{Keyframe{.value = value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Both keys get the one slope there is, whose harmonic mean with itself is the same, so the
    // bulge is 0.
    return Smooth({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The tangents stay 0, which makes both ends flat: from 0 to 1, a quarter of the way gives
    // about 0.156.
    return Curve(std::vector<Keyframe>{{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::Smooth(std::vector<Keyframe> keys, bool cyclic) {
    Curve curve(std::move(keys));
    std::vector<Keyframe>& sorted = curve._keys;
    if (sorted.size() < 2) {
        return curve;
    }
    const size_t last = sorted.size() - 1;
    const float opening = Slope(sorted[0], sorted[1]);
    const float closing = Slope(sorted[last - 1], sorted[last]);
    for (size_t i = 0; i <= last; ++i) {
        // An end key lacks a neighbour. It repeats its only slope, or in a cyclic curve borrows
        // the slope at the other end, so that first and last get equal tangents.
        const float before = i > 0 ? Slope(sorted[i - 1], sorted[i]) : cyclic ? closing : opening;
        const float after = i < last ? Slope(sorted[i], sorted[i + 1]) : cyclic ? opening : closing;
        sorted[i].inTangent = sorted[i].outTangent = TangentBetween(before, after);
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    // Written as a negation so that a NaN time also ends here.
    if (!(time > _keys.front().time)) {
        return _keys.front().value;
    }
    // The checks above ensure that such a key exists and is not the first. The key before it is no
    // later than the time, so the span between them is never 0.
    const auto next = std::ranges::find_if(_keys, [time](const Keyframe& key) { return key.time > time; });
    return Interpolate(*(next - 1), *next, time);
}

void Codec<Curve>::Read(const Reader& reader, Curve& curve) {
    curve = AuthoredKeys::ReadNumbers(reader).ToCurve();
}

}  // namespace engine
