/*
 * Turns the positions of one finger into press, drag and click calls on scene objects. `Press`
 * fixes the object that was landed on, `Move` starts a drag once the finger has gone far enough,
 * and `Release` or `Cancel` ends both. `Press` does not reset `_travelled` or `_dragged`, so each
 * landing needs a new `Touch`.
 */
#include "Engine/Ui/Touch.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Ui/HitTest.h"

namespace ui {
namespace {

/// How far a finger may wander and still tap, as a share of the screen's shorter side.
constexpr float TapSlop = 0.02f;

template <class Handler, class Parameter, class Argument>
void Send(const engine::Ref<engine::SceneObject>& object, void (Handler::*method)(Parameter),
          const Argument& argument) {
    if (!object) {
        return;
    }
    for (const engine::Ref<Handler>& handler : object->GetAll<Handler>()) {
        // Checked right before each call, because an earlier handler in the list may have switched
        // this one off.
        if (handler.template Cast<engine::Component>()->IsLive()) {
            engine::Guarded([&] { ((*handler).*method)(argument); });
        }
    }
}

}  // namespace

void Touch::TurnWheel(engine::Vec2 position, float notches) {
    if (const Hit hit = HitTest(position); hit.interactable) {
        Send(NearestWith<IDragHandler>(hit.object), &IDragHandler::OnWheel, notches);
    }
}

void Touch::Press(engine::Vec2 position) {
    const Hit hit = HitTest(position);
    _event = {.position = position,
              .pressPosition = position,
              .worldPoint = hit.worldPoint,
              .pressWorldPoint = hit.worldPoint};
    if (!hit.interactable) {
        return;
    }
    _landedOn = hit.object;
    _inWorld = hit.inWorld;
    _pressed = NearestWith<IPointerHandler>(_landedOn);
    Send(NearestWith<IDragHandler>(_landedOn), &IDragHandler::OnDragPossible, _event);
    Send(_pressed, &IPointerHandler::OnPointerDown, _event);
}

void Touch::Move(engine::Vec2 position) {
    // A finger at rest sends no `OnDrag`, and `delta` keeps its last value.
    if (position == _event.position) {
        return;
    }
    _event.delta = position - _event.position;
    _event.position = position;
    if (_inWorld) {
        _event.worldPoint = HitTest(position).worldPoint;
    }
    // On a 1080 by 1920 screen this is 0.02 * 1080 = 21.6, measured from the landing point and not
    // from the last move.
    const float slop = TapSlop * std::min(engine::Screen::Width(), engine::Screen::Height());
    if (!_travelled && glm::distance(position, _event.pressPosition) > slop) {
        _travelled = true;
        BeginDrag();
    }
    Send(_dragged, &IDragHandler::OnDrag, _event);
}

void Touch::Release(engine::Vec2 position) {
    // The last stretch counts too: it may still start a drag, which can take the press away before
    // the click is decided.
    Move(position);
    const Hit hit = HitTest(position);
    const bool isStillOver = hit.interactable && NearestWith<IPointerHandler>(hit.object) == _pressed;
    // An enemy may walk out from under a finger that has not moved.
    const bool hasWalkedOff = _inWorld && !_travelled && (!hit.object || hit.inWorld);
    Send(_pressed, &IPointerHandler::OnPointerUp, _event);
    if (isStillOver || hasWalkedOff) {
        Send(_pressed, &IPointerHandler::OnPointerClick, _event);
    }
    Send(_dragged, &IDragHandler::OnEndDrag, _event);
}

void Touch::Cancel() {
    Send(_pressed, &IPointerHandler::OnPointerUp, _event);
    Send(_dragged, &IDragHandler::OnEndDrag, _event);
}

void Touch::BeginDrag() {
    _dragged = NearestWith<IDragHandler>(_landedOn);
    // Climbs from the nearest drag handler to the first that wants this drag, so an inner one can
    // leave it to one around it. If none wants it, the nearest keeps it.
    for (auto offered = _dragged; offered; offered = NearestWith<IDragHandler>(offered->Parent())) {
        if (FindEnabled<IDragHandler>(*offered)->WantsDrag(_event)) {
            _dragged = offered;
            break;
        }
    }
    // Another object takes the finger over, so the pressed one is let go now. Clearing `_pressed`
    // keeps `Release` from sending it a second `OnPointerUp` or a click.
    if (_dragged && _dragged != _pressed) {
        Send(std::exchange(_pressed, nullptr), &IPointerHandler::OnPointerUp, _event);
    }
    Send(_dragged, &IDragHandler::OnBeginDrag, _event);
}

}  // namespace ui
