#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/PointerEvent.h"

namespace ui {

/// One finger from landing to lifting: decides whom it presses, whom it drags and whether it ends in a click.
class Touch {
public:
    /// Sends a turn of the mouse wheel to the drag handler under a point.
    static void TurnWheel(engine::Vec2 position, float notches);

    void Press(engine::Vec2 position);
    void Move(engine::Vec2 position);
    void Release(engine::Vec2 position);
    void Cancel();

    /// The object whose pointer handlers are held down, if any.
    const engine::Ref<engine::SceneObject>& Pressed() const { return _pressed; }

private:
    void BeginDrag();

    PointerEvent _event;
    engine::Ref<engine::SceneObject> _landedOn;
    engine::Ref<engine::SceneObject> _pressed;
    engine::Ref<engine::SceneObject> _dragged;
    bool _inWorld = false;
    bool _travelled = false;
};

}  // namespace ui
