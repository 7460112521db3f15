#pragma once

#include <optional>
#include <vector>

#include "Engine/Ui/Element.h"

namespace ui {

/// What a touch at a screen point lands on.
struct Hit {
    /// Empty over nothing.
    engine::Ref<engine::SceneObject> object;
    bool inWorld = false;
    /// False where a touch is swallowed, as in a window that is closing.
    bool interactable = true;
    engine::Vec3 worldPoint{0, 0, 0};
};

/// The topmost widget there or, failing that, the nearest collider with a handler on or above it.
Hit HitTest(engine::Vec2 screenPoint);

/// Every widget that takes a touch at the point, topmost first.
std::vector<engine::Ref<Widget>> RaycastUi(engine::Vec2 screenPoint);

/// The elements that show on screen now, in drawing order. They may be covered by later ones.
std::vector<engine::Ref<Element>> VisibleElements();

/// A point where the object can be tapped: nothing but its own parts, or the button that it is the label of,
/// takes the touch first. None if it is hidden, off screen or covered. Works for world objects too.
std::optional<engine::Vec2> ReachablePoint(const engine::SceneObject& object);

struct ReachableControl {
    engine::Ref<engine::SceneObject> object;
    engine::Vec2 point;
};

/// Every object of the UI that would answer a tap now, in drawing order, with a point to tap it at.
std::vector<ReachableControl> ReachableControls();

}  // namespace ui
