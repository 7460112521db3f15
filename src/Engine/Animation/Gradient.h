#pragma once

#include <array>

#include "Engine/Animation/Curve.h"
#include "Engine/Core/Color.h"

namespace engine {

/// A colour over time: one curve for each of red, green, blue and alpha. Plain white unless given keys.
///
/// In JSON it has the forms of a curve, with colours for values: `["#FFF", "#FF5A1F00"]`.
struct Gradient {
    std::array<Curve, 4> channels{Curve::Constant(1), Curve::Constant(1), Curve::Constant(1),
                                  Curve::Constant(1)};

    Color Evaluate(float time) const {
        return {channels[0].Evaluate(time), channels[1].Evaluate(time), channels[2].Evaluate(time),
                channels[3].Evaluate(time)};
    }
};

template <>
struct Codec<Gradient> {
    static constexpr bool Plain = true;
    static void Read(const Reader& reader, Gradient& gradient);
};

}  // namespace engine
