#pragma once

#include <optional>
#include <vector>

#include "Engine/Animation/Ease.h"
#include "Engine/Assets/Fields.h"

namespace engine {

/// One key of a curve. The tangents are slopes, in value per unit of time.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    std::optional<Ease> ease = {};  // shapes the way into this key, in place of the tangents

    bool operator==(const Keyframe&) const = default;
};

/// A value over time, given by keys. Outside its keys it holds the nearest one; without keys it is 0.
///
/// In JSON: a constant `1`, an ease `"OutBack"`, keys spread evenly over 0..1 `[0, 1, 0]`, or timed keys
/// `{"0": 0, "0.2 OutBack": 1, "1": 0}`.
class Curve {
public:
    /// The straight line from (0, 0) to (1, 1).
    Curve() : Curve(Ease::Linear) {}
    /// From (0, 0) to (1, 1) along the ease.
    Curve(Ease ease);
    /// Keeps the keys' tangents, and sorts them by time.
    explicit Curve(std::vector<Keyframe> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    /// Chooses tangents that flow through the keys without overshooting them. A `cyclic` curve also flows
    /// from its last key into its first.
    static Curve Smooth(std::vector<Keyframe> keys, bool cyclic = false);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }

    bool operator==(const Curve&) const = default;

private:
    std::vector<Keyframe> _keys;
};

template <>
struct Codec<Curve> {
    static constexpr bool Plain = true;
    static void Read(const Reader& reader, Curve& curve);
};

}  // namespace engine
