/*
 * Turns a screen path into cross sections of a band one pixel wide. Points too close together are
 * dropped first, then each remaining corner gets a mitred left edge and its share of the length.
 */
#include "Engine/Particles/Ribbon.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float ShortestStep = 0.01f;  // pixels
constexpr float LongestMitre = 2;      // widths

// The points must differ, or the normalization divides by zero; `LayRibbon` ensures it by its
// shortest step.
Vec2 LeftOf(Vec2 from, Vec2 to) {
    const Vec2 heading = glm::normalize(to - from);
    return {-heading.y, heading.x};
}

Vec2 Mitre(Vec2 before, Vec2 after) {
    const Vec2 middle = (before + after) / 2.f;
    const float length = glm::length(middle);
    if (length < 1e-3f) {
        return before;  // the path doubles back
    }
    // The mean of two unit normals shrinks as the turn sharpens, so its inverse is the mitre's
    // length: a right angle gives 0.707, hence 1.41. Turns beyond 120 degrees hit the limit.
    return middle / length * std::min(1 / length, LongestMitre);
}

}  // namespace

std::vector<RibbonSection> LayRibbon(std::span<const Vec2> path) {
    std::vector<RibbonSection> sections;
    sections.reserve(path.size());
    float length = 0;
    for (const Vec2& point : path) {
        // Measured from the last point kept, so small steps add up instead of all being dropped.
        const float step = sections.empty() ? 0 : glm::distance(sections.back().centre, point);
        if (sections.empty() || step >= ShortestStep) {
            length += step;
            sections.push_back({.centre = point, .along = length});
        }
    }
    if (sections.size() < 2) {
        return {};
    }
    Vec2 before = LeftOf(sections[0].centre, sections[1].centre);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        RibbonSection& section = sections[i];
        const Vec2 after = i + 1 < sections.size() ? LeftOf(section.centre, sections[i + 1].centre) : before;
        section.left = Mitre(before, after) / 2.f;
        section.along /= length;
        before = after;
    }
    return sections;
}

}  // namespace engine
