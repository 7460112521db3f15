#pragma once

#include <optional>

#include "Engine/Core/Color.h"
#include "Engine/Physics/Ray.h"
#include "Engine/Render/Projection.h"
#include "Engine/Scene/Component.h"

namespace engine {

/// An orthographic view of the world along its object's forward axis, filling the screen. Screen points are
/// pixels with y up; viewport points run from (0, 0) at the bottom left to (1, 1).
class Camera final : public Component {
public:
    static constexpr Color DefaultBackground{0.09f, 0.06f, 0.15f, 1};

    /// The camera that draws the world: the last one enabled. Empty if there is none.
    static Ref<Camera> Main();

    /// Half the view's height, in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }

    /// Width over height.
    float Aspect() const;

    Color Background() const { return background; }

    /// The view as it is now. Cheaper than the calls below for converting many points.
    Projection GetProjection() const;

    Vec2 WorldToScreenPoint(Vec3 world) const;
    Vec2 WorldToViewportPoint(Vec3 world) const;

    /// The point `distance` in front of the camera.
    Vec3 ScreenToWorldPoint(Vec2 screen, float distance = 0) const;
    Vec3 ViewportToWorldPoint(Vec2 viewport, float distance = 0) const;

    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const;

    /// The point of the ground (y = 0) under a screen point, if the ground is in front of the camera.
    std::optional<Vec3> ScreenToGroundPoint(Vec2 screen) const;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    float orthographicSize = 9.6f;
    Color background = DefaultBackground;

    ENGINE_FIELDS(Camera, orthographicSize, background)
};

}  // namespace engine
