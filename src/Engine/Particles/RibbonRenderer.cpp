/*
 * Widens the sections of a screen path into a coloured triangle strip, with width and colour read
 * from the curves by the distance along it.
 */
#include "Engine/Particles/RibbonRenderer.h"

#include "Engine/Particles/Ribbon.h"
#include "Engine/Render/DrawList.h"

namespace engine {

void RibbonRenderer::DrawRibbon(const RenderContext& context, std::span<const Vec2> path) const {
    // The full width in pixels; `section.left` already holds the half. A width of 0.2 at 100
    // pixels per unit and scales of 1 gives 20.
    const float pixels =
        width * std::abs(GetTransform().Scale().x) * context.look.scale * context.projection.PixelsPerUnit();
    std::vector<MeshVertex> vertices;
    for (const RibbonSection& section : LayRibbon(path)) {
        const Vec2 left = section.left * (pixels * widthOverLength.Evaluate(section.along));
        const Color color = context.look.tint * colorOverLength.Evaluate(section.along);
        // Left before right at each section, the order in which the strip zigzags.
        vertices.push_back({section.centre + left, {section.along, 1}, color});
        vertices.push_back({section.centre - left, {section.along, 0}, color});
    }
    if (!vertices.empty()) {
        Atlas& atlas = context.list.GetAtlas();
        context.list.DrawStrip(sprite ? atlas.Picture(sprite, pixels / sprite.Size().y) : atlas.White(),
                               vertices);
    }
}

}  // namespace engine
