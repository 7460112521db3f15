/*
 * Places one sprite on the screen and hands it to the draw list. A transform comes from the group
 * or from the object's own placement, then takes the art's angle, flip and scale. The rectangle is
 * laid out in world units around the pivot, and the look adds tint, flash and fill.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Assets/Register.h"
#include "Engine/Render/DrawList.h"

namespace engine {

ENGINE_REGISTER(SpriteRenderer)

Vec2 SpriteRenderer::Size() const {
    const Vec2 own = sprite.Size() / ArtPixelsPerUnit;
    return {size.x > 0 ? size.x : own.x, size.y > 0 ? size.y : own.y};
}

void SpriteRenderer::Draw(const RenderContext& context) {
    if (!sprite) {
        return;
    }
    const Look& look = context.look;
    // Inside a group the given transform replaces `Placement`, so `mode` does not affect where the
    // art goes.
    Affine2 toScreen = context.inGroup ? *context.inGroup : Placement(context.projection);
    if (angle != 0) {
        toScreen = toScreen * Affine2::Rotation(angle);
    }
    // Scaling the axes after the rotation flips the art along its own x axis, before it is turned.
    toScreen.x *= flipX ? -look.scale : look.scale;
    toScreen.y *= look.scale;

    const Vec2 extent = Size();
    // The pivot keeps its share of a stretched sprite: 50 of 200 pixels at a width of 4 puts the
    // left edge at -1. An empty sprite, whose size is 0, has returned above.
    const Vec2 corner = -extent * sprite.Pivot() / sprite.Size();
    context.list.DrawSprite(sprite, toScreen, {corner, corner + extent},
                            {look.tint, look.flash, 1 / ArtPixelsPerUnit, {fill * look.fill, fillDirection}});
}

RenderLayer SpriteRenderer::DefaultLayer() const {
    return mode == SpriteMode::Ground ? RenderLayer::Ground : RenderLayer::Upright;
}

Affine2 SpriteRenderer::Placement(const Projection& projection) const {
    const Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    const Vec3 scale = transform.Scale();
    if (mode == SpriteMode::Ground) {
        return projection.Plane(position, rotation * Right * scale.x, rotation * Forward * scale.z);
    }
    if (mode == SpriteMode::Aimed) {
        const Vec2 heading = projection.DirectionToScreen(rotation * Forward);
        // The x axis goes a quarter turn clockwise from the heading, which puts the top of the art
        // on it: a heading of {0, 1} gives {1, 0}, no turn.
        return projection.Upright(position) * Affine2::Turn({heading.y, -heading.x}) * Affine2::Scale(scale);
    }
    return projection.Upright(position) * Affine2::Flatten(rotation, scale);
}

}  // namespace engine
