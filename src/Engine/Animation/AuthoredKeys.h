#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "Engine/Animation/Curve.h"

namespace engine {

/// The keys of a curve, a gradient or a track as JSON gives them: one value, a list to be spread evenly, or
/// an object whose names are times, each with an optional ease.
class AuthoredKeys {
public:
    using ValueReader = std::function<float(const Reader&)>;

    /// Also takes the name of an ease.
    static AuthoredKeys ReadNumbers(const Reader& reader);
    /// Red, green, blue and alpha.
    static std::array<AuthoredKeys, 4> ReadColors(const Reader& reader);
    /// Values that hold until the next key. In a list, each gets an equal share of the time.
    static AuthoredKeys ReadSteps(const Reader& reader, const ValueReader& readValue);

    /// Reads the time in a member's name; fails through `member`.
    static float ReadTime(const Reader& member, std::string_view text);

    /// Evenly spread keys span `length`.
    Curve ToCurve(float length = 1, bool cyclic = false) const;

private:
    static AuthoredKeys Read(const Reader& reader, const ValueReader& readValue);

    std::vector<Keyframe> _keys;
    bool _isSpread = false;  // the times are shares of the length
};

}  // namespace engine
