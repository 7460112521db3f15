/*
 * Cuts a rectangle of a picture down to the part that a fill amount leaves visible. Straight fills
 * clip it against one line; dials clip it against the vertical through the centre and against the
 * hand. The lines are placed by the whole picture, so rectangles that are parts of one picture are
 * cut along a shared edge.
 */
#include "Engine/Render/SpriteFill.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using Polygon = std::vector<Vec2>;

/// The part of `polygon` on the side of the line through `point` that `normal` points to.
Polygon Keep(const Polygon& polygon, Vec2 point, Vec2 normal) {
    Polygon kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 from = polygon[index];
        const Vec2 to = polygon[(index + 1) % polygon.size()];
        const float fromSide = glm::dot(from - point, normal);
        const float toSide = glm::dot(to - point, normal);
        if (fromSide >= 0) {
            kept.push_back(from);
        }
        if ((fromSide >= 0) != (toSide >= 0)) {
            // The two sides differ in sign here, so the divisor is not 0: distances of 3 and -1
            // put the crossing at 3/4 of the edge.
            kept.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
        }
    }
    return kept;
}

/// A dial is the union of its two halves, each of which is convex. `turn` is 1 for clockwise, else -1.
std::vector<Polygon> CutDial(const Polygon& polygon, Vec2 centre, float amount, float turn) {
    const float angle = amount * 2 * Pi;
    // Points from the hand back over what it has swept. Clockwise at 0.25 this is about {0, 1},
    // which leaves the upper right quarter.
    const Vec2 behindHand{-turn * std::cos(angle), std::sin(angle)};
    const Polygon firstHalf = Keep(polygon, centre, {turn, 0});
    if (amount <= 0.5f) {
        return {Keep(firstHalf, centre, behindHand)};
    }
    // At 0.75 clockwise this gives the whole right half and the lower left quarter, a shape that
    // is not convex as one polygon.
    return {firstHalf, Keep(Keep(polygon, centre, {-turn, 0}), centre, behindHand)};
}

}  // namespace

std::vector<Polygon> SpriteFill::Cut(Vec2 min, Vec2 max, Vec2 wholeMin, Vec2 wholeMax) const {
    const Polygon corners{min, {max.x, min.y}, max, {min.x, max.y}};
    const float shown = Clamp01(amount);
    const Vec2 fromMin = glm::mix(wholeMin, wholeMax, shown);
    const Vec2 fromMax = glm::mix(wholeMax, wholeMin, shown);
    const Vec2 centre = (wholeMin + wholeMax) / 2.f;
    switch (direction) {
        case FillDirection::Right:
            return {Keep(corners, fromMin, {-1, 0})};
        case FillDirection::Left:
            return {Keep(corners, fromMax, {1, 0})};
        case FillDirection::Up:
            return {Keep(corners, fromMin, {0, -1})};
        case FillDirection::Down:
            return {Keep(corners, fromMax, {0, 1})};
        case FillDirection::Clockwise:
            return CutDial(corners, centre, shown, 1);
        case FillDirection::CounterClockwise:
            return CutDial(corners, centre, shown, -1);
    }
    return {};
}

}  // namespace engine
