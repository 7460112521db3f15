/*
 * Keeps the life cycle common to the effects: bind to a container, begin, end once.
 */
#include "Game/Battlefield/Effects/Effect.h"

#include <utility>

#include "Engine/Core/Errors.h"
#include "Game/Battlefield/Effects/EffectsContainer.h"

namespace battlefield {

bool Effect::TrySetUp(EffectsContainer& container) {
    // Bound before the specific setup, so an end from here on reaches the container.
    _affectedContainer = container;
    _isSet = ActionTrySetUp(container);
    return _isSet;
}

void Effect::Begin() {
    if (!_isSet) {
        throw engine::InvalidOperationError("Effect is not set");
    }
    ActionBegin();
}

void Effect::MarkEnded() {
    // The exchange lets only the first of repeated calls notify the container.
    if (!std::exchange(_isEnded, true) && _affectedContainer) {
        _affectedContainer->OnEffectEnded();
    }
}

}  // namespace battlefield
