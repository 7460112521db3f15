/*
 * Connects the interface's drag events to any number of listeners. The detector receives an event
 * as a handler and hands it on through its listener set, which also deals with duplicates and
 * destroyed listeners.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/PointerEvent.h"
#include "Game/Legacy/Interactions/ListenerSet.h"

namespace legacy {

// All three calls must be implemented; a begin and an end may come with no `OnDrag` between them,
// since moves can be skipped.
class IDragListener {
public:
    virtual ~IDragListener() = default;

    virtual void OnBeginDrag(const ui::PointerEvent& event) = 0;
    virtual void OnDrag(const ui::PointerEvent& event) = 0;
    virtual void OnEndDrag(const ui::PointerEvent& event) = 0;
};

/// Passes the drags on its object to its listeners, leaving out the moves over nothing.
class DragDetector final : public engine::Component, public ui::IDragHandler {
public:
    void AddListener(engine::Ref<IDragListener> listener) { _listeners.Add(listener); }
    void RemoveListener(engine::Ref<IDragListener> listener) { _listeners.Remove(listener); }
    // True from the start of a drag until its end, skipped moves included.
    bool DraggingStarted() const { return _draggingStarted; }

    void OnBeginDrag(const ui::PointerEvent& event) override;
    void OnDrag(const ui::PointerEvent& event) override;
    void OnEndDrag(const ui::PointerEvent& event) override;

private:
    ListenerSet<IDragListener> _listeners;
    bool _draggingStarted = false;
};

}  // namespace legacy
