#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Math.h"

namespace engine {

/// Where a band that follows a path on the screen crosses one of the path's points.
struct RibbonSection {
    Vec2 centre;
    Vec2 left;    // to the left edge of a band one pixel wide
    float along;  // 0 at the path's first point, 1 at its last
};

/// Lays a band along `path`, mitred at its corners. Empty if the path has no length.
std::vector<RibbonSection> LayRibbon(std::span<const Vec2> path);

}  // namespace engine
