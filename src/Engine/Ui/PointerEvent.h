#pragma once

#include "Engine/Ui/Widget.h"

namespace ui {

/// One step of a touch. Screen points are pixels with y up.
struct PointerEvent {
    engine::Vec2 position{0, 0};
    engine::Vec2 pressPosition{0, 0};
    /// The move since the last event.
    engine::Vec2 delta{0, 0};
    /// Where the ray under the pointer meets a collider that has a handler; zero over nothing or over the UI.
    engine::Vec3 worldPoint{0, 0, 0};
    engine::Vec3 pressWorldPoint{0, 0, 0};
};

/// A component that answers presses. A touch goes to the nearest object with one, on or above the widget or
/// the collider that it lands on.
class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also comes, without a click, when a scroll view above takes the touch over or the touch is cancelled.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows the up of a touch that ends on the object it began on.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPointerHandler() = default;
};

/// A component that answers drags, found in the same way.
class IDragHandler {
public:
    /// A finger has landed, and may or may not go on to drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    /// False offers a drag that starts this way to the handlers further up first.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// The mouse wheel; positive notches roll away from the player.
    virtual void OnWheel(float) {}

protected:
    ~IDragHandler() = default;
};

/// The nearest object, from this one up, with a `Handler` that is switched on; or none.
template <class Handler>
engine::Ref<engine::SceneObject> NearestWith(engine::Ref<engine::SceneObject> object) {
    while (object && !FindEnabled<Handler>(*object)) {
        object = object->Parent();
    }
    return object;
}

}  // namespace ui
