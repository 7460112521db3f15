/*
 * Fans one pointer event out: `hear` names the method to call, and the guard sits inside the loop,
 * around each single call.
 */
#include "Game/Legacy/Interactions/PointerDetector.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"

namespace legacy {

ENGINE_REGISTER(PointerDetector)

void PointerDetector::Tell(void (IPointerListener::*hear)(const ui::PointerEvent&),
                           const ui::PointerEvent& event) const {
    _listeners.ForEach(
        [&](IPointerListener& listener) { engine::Guarded([&] { (listener.*hear)(event); }); });
}

}  // namespace legacy
