#pragma once

#include <optional>

#include "Engine/Physics/Shape.h"

namespace engine {

/// The way that a shape went during one physics step.
struct Sweep {
    Shape from;
    Shape to;

    Bounds GetBounds() const;

    /// The fraction of the step at which two moving shapes first touched, if they did.
    std::optional<float> FirstTouch(const Sweep& other) const;
};

bool Touches(const Shape& first, const Shape& second);

/// For a shape that has just moved straight by `motion`: the fraction of that move at which it met `target`.
std::optional<float> TimeOfArrival(const Shape& moved, Vec3 motion, const Shape& target);

}  // namespace engine
