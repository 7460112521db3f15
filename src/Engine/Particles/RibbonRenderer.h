#pragma once

#include <span>

#include "Engine/Animation/Gradient.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace engine {

/// The base of trails and lines: a band that faces the camera, with the sprite's x stretched along it.
class RibbonRenderer : public Renderer {
public:
    /// In world units, before the object's scale.
    float Width() const { return width; }
    void SetWidth(float value) { width = value; }

protected:
    /// `path` is in screen points.
    void DrawRibbon(const RenderContext& context, std::span<const Vec2> path) const;

private:
    RenderLayer DefaultLayer() const override {
        return additive ? RenderLayer::Additive : RenderLayer::Upright;
    }

    Sprite sprite;  // none for a plain band
    bool additive = false;
    float width = 0.2f;
    Curve widthOverLength = Curve::Constant(1);
    Gradient colorOverLength;

    ENGINE_FIELDS(RibbonRenderer, sprite, additive, width, widthOverLength, colorOverLength)
};

}  // namespace engine
