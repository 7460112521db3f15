/*
 * Works out how an object appears and where it lies on screen. Appearance is gathered afresh from
 * the root down at each call, while placement comes from the transform alone. `ScreenRect` joins
 * the two by applying the animated motion after the placement.
 */
#include "Engine/Ui/Widget.h"

#include <cmath>

namespace ui {

Appearance AppearanceOf(const engine::SceneObject& object) {
    // The parents come first, so each widget changes what it has inherited, in the order of the
    // components.
    Appearance appearance = object.Parent() ? AppearanceOf(*object.Parent()) : Appearance{};
    appearance.visible = appearance.visible && object.IsActive();
    for (const auto& component : object.ComponentList()) {
        if (const auto* widget = dynamic_cast<const Widget*>(component.get()); widget && widget->IsLive()) {
            widget->Modify(appearance);
        }
    }
    return appearance;
}

engine::Affine2 LocalToScreen(const engine::Transform& transform) {
    const glm::mat3 axes = glm::mat3_cast(transform.Rotation());
    const engine::Vec3 scale = transform.Scale();
    // Only x and y of the turned axes are kept, so a rectangle tilted out of the screen plane
    // comes out foreshortened.
    return {engine::Vec2(axes[0]) * scale.x, engine::Vec2(axes[1]) * scale.y,
            engine::Vec2(transform.Position())};
}

engine::Rect BoundsOf(const engine::Rect& rect, const engine::Affine2& placement) {
    const engine::Vec2 center = placement.Point(rect.Center());
    // Half the size of the box. A 4 by 2 rectangle turned by 90 degrees has the axes (0, 1) and
    // (-1, 0), which gives (1, 2): a box 2 wide and 4 high.
    const engine::Vec2 reach =
        (glm::abs(placement.x) * rect.Width() + glm::abs(placement.y) * rect.Height()) / 2.f;
    return {center - reach, center + reach};
}

engine::Rect ScreenRect(const engine::RectTransform& rect) {
    return BoundsOf(rect.LocalRect(), AppearanceOf(rect.Owner()).motion * LocalToScreen(rect));
}

std::optional<engine::Vec2> Unplace(const engine::Affine2& placement, engine::Vec2 screenPoint) {
    const glm::mat2 axes(placement.x, placement.y);
    // A scale of 0 on either axis leaves a matrix that cannot be inverted.
    if (std::abs(glm::determinant(axes)) < 1e-12f) {
        return std::nullopt;
    }
    return glm::inverse(axes) * (screenPoint - placement.origin);
}

engine::Vec2 ScreenToLocal(const engine::RectTransform& rect, engine::Vec2 screenPoint) {
    return Unplace(LocalToScreen(rect), screenPoint).value_or(engine::Vec2(0));
}

}  // namespace ui
