#pragma once

#include <optional>

#include "Engine/Core/Color.h"
#include "Engine/Render/Affine2.h"
#include "Engine/Scene/Component.h"

namespace ui {

class Painter;

/// What an object inherits from the widgets on it and above it.
struct Appearance {
    /// Where animations have moved it on screen. They never touch the transforms, so they cannot fight a
    /// layout or leave anything out of place.
    engine::Affine2 motion;
    engine::Color tint{1, 1, 1, 1};
    std::optional<engine::Rect> clip;  // screen pixels
    int order = 0;
    bool visible = true;
    /// False lets touches through to what lies behind.
    bool takesTouches = true;
    /// False swallows touches without answering them.
    bool interactable = true;
};

/// The base of every component that draws on a canvas, takes touches there, or changes how its subtree does.
/// Its object must have a `RectTransform`.
class Widget : public engine::Component {
public:
    /// Changes how this object and everything under it appears.
    virtual void Modify(Appearance&) const {}

    /// Draws in the rectangle's local units.
    virtual void Draw(Painter&) {}

    /// Whether a touch at a point, in the rectangle's local units, lands on this widget.
    virtual bool IsHit(engine::Vec2) const { return false; }
};

/// The appearance that the object has now. It is not visible while inactive.
Appearance AppearanceOf(const engine::SceneObject& object);

/// The first component of the object that is a `T` and is switched on, or null.
template <class T>
T* FindEnabled(const engine::SceneObject& object) {
    for (const auto& component : object.ComponentList()) {
        if (T* found = dynamic_cast<T*>(component.get()); found && component->IsEnabled()) {
            return found;
        }
    }
    return nullptr;
}

/// From a rectangle's local units to screen pixels, without animations.
engine::Affine2 LocalToScreen(const engine::Transform& transform);

/// The box around a rectangle once it is placed.
engine::Rect BoundsOf(const engine::Rect& rect, const engine::Affine2& placement);

/// Where the rectangle is seen now, in screen pixels, with animations.
engine::Rect ScreenRect(const engine::RectTransform& rect);

/// The local point that a placement takes to a screen point; none where it has no area.
std::optional<engine::Vec2> Unplace(const engine::Affine2& placement, engine::Vec2 screenPoint);

/// A screen point in the rectangle's local units, without animations.
engine::Vec2 ScreenToLocal(const engine::RectTransform& rect, engine::Vec2 screenPoint);

}  // namespace ui
