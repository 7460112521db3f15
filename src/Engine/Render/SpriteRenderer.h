#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteFill.h"

namespace engine {

enum class SpriteMode {
    Upright,  ///< Faces the camera, and turns on screen by its object's z angle.
    Ground,   ///< Lies flat along its object's x and z axes; the top of the art is forward.
    Aimed,    ///< Faces the camera, with the top of the art pointing where its object's forward does.
};
ENGINE_ENUM(SpriteMode, Upright, Ground, Aimed)

/// Shows a sprite in the world with its pivot at the object's position.
class SpriteRenderer final : public Renderer {
public:
    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = std::move(value); }

    void SetMode(SpriteMode value) { mode = value; }
    void SetFlipX(bool value) { flipX = value; }

    /// In world units, before the object's scale. A nine-slice sprite keeps its borders.
    Vec2 Size() const;
    void SetSize(Vec2 value) { size = value; }

    float Fill() const { return fill; }
    void SetFill(float amount) { fill = amount; }

private:
    void Draw(const RenderContext& context) override;
    RenderLayer DefaultLayer() const override;
    Affine2 Placement(const Projection& projection) const;

    Sprite sprite;
    SpriteMode mode = SpriteMode::Upright;
    Vec2 size{0, 0};  // 0 takes the sprite's own
    float angle = 0;  // turns the art counter-clockwise, in degrees
    bool flipX = false;
    float fill = 1;
    FillDirection fillDirection = FillDirection::Right;

    ENGINE_FIELDS(SpriteRenderer, sprite, mode, size, angle, flipX, fill, fillDirection)
};

}  // namespace engine
