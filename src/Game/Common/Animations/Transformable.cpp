/*
 * Keeps a list of distinct listeners and passes a replaced transform on to them.
 */
#include "Game/Common/Animations/Transformable.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"

namespace common {

ENGINE_REGISTER(Transformable)

void Transformable::AddListener(engine::Ref<ITransformListener> listener) {
    if (!engine::Contains(_listeners, listener)) {
        _listeners.push_back(listener);
    }
}

void Transformable::TransformChanged(engine::Transform& newTransform) {
    // The loop runs over a copy, so a listener may add or remove listeners while being told; such
    // changes count from the next call.
    for (const engine::Ref<ITransformListener>& listener : std::vector(_listeners)) {
        if (listener) {
            listener->OnTransformChanged(newTransform);
        }
    }
}

}  // namespace common
