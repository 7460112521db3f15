/*
 * Forwards drag events to the listeners and tracks whether a drag is under way.
 */
#include "Game/Legacy/Interactions/DragDetector.h"

#include "Engine/Assets/Register.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace legacy {

ENGINE_REGISTER(DragDetector)

void DragDetector::OnBeginDrag(const ui::PointerEvent& event) {
    // Set before the listeners are called, so that they already see the drag as started.
    _draggingStarted = true;
    _listeners.ForEach([&](IDragListener& listener) { listener.OnBeginDrag(event); });
}

void DragDetector::OnDrag(const ui::PointerEvent& event) {
    // Compares the squared length: a point within 0.00001 of the world origin counts as no point.
    if (glm::dot(event.worldPoint, event.worldPoint) < 1e-10f) {
        common::Logger::LogDebug(this, "Skip OnDrag event.");
        return;
    }
    _listeners.ForEach([&](IDragListener& listener) { listener.OnDrag(event); });
}

void DragDetector::OnEndDrag(const ui::PointerEvent& event) {
    _draggingStarted = false;
    _listeners.ForEach([&](IDragListener& listener) { listener.OnEndDrag(event); });
}

}  // namespace legacy
