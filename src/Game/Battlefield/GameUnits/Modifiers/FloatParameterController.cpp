/*
 * Passes each change on to the modifiers container and only then calls back, so that a listener
 * reading the value gets the new one.
 */
#include "Game/Battlefield/GameUnits/Modifiers/FloatParameterController.h"

namespace battlefield {

void FloatParameterController::AddModificator(float modificator01, ModificatorType type) {
    _floatModifiersContainer.AddModificator(modificator01, type);
    NotifyChanged();
}

void FloatParameterController::RemoveModificator(float modificator01, ModificatorType type) {
    _floatModifiersContainer.RemoveModificator(modificator01, type);
    // Calls back even when no modifier matched and the value is the same as before.
    NotifyChanged();
}

void FloatParameterController::Clear() {
    _floatModifiersContainer.Clear();
    NotifyChanged();
}

void FloatParameterController::NotifyChanged() const {
    // Calling an empty std::function would throw, and the constructor's default is an empty one.
    if (_onValueChanged) {
        _onValueChanged();
    }
}

}  // namespace battlefield
