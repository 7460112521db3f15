/*
 * Holds a base value and a product of modifiers, and multiplies them on each read, so that a new
 * base needs no recalculation. Changes of the modifiers go through the container first and the
 * callback second.
 */
#pragma once

#include <functional>

#include "Engine/Core/Object.h"
#include "Game/Battlefield/GameUnits/Modifiers/FloatModifiersContainer.h"

namespace battlefield {

/// A stat: a base value times the product of its modifiers. Each change of the modifiers calls back.
class FloatParameterController final : public engine::Object {
public:
    explicit FloatParameterController(float initialValue, std::function<void()> onValueChanged = {})
        : _initialValue(initialValue), _onValueChanged(std::move(onValueChanged)) {}

    void AddModificator(float modificator01, ModificatorType type);
    void RemoveModificator(float modificator01, ModificatorType type);
    void Clear();

    // A base of 10 with modifiers 0.5 and 0.5 gives 2.5. Without modifiers the total is 1 and the
    // base comes back unchanged.
    float GetValue() const { return _initialValue * GetModificator(); }
    float GetInitialValue() const { return _initialValue; }
    /// Does not call back.
    void SetInitialValue(float initialValue) { _initialValue = initialValue; }

    float GetModificator() const { return _floatModifiersContainer.GetTotalModificator(); }
    float GetModificator(ModificatorType type) const { return _floatModifiersContainer.GetModificator(type); }
    std::vector<float> Debug_GetModifiers() const { return _floatModifiersContainer.Debug_GetModifiers(); }

private:
    void NotifyChanged() const;

    // Fixed to a product, so a modifier of 0 brings the value to 0 until it is removed.
    FloatModifiersContainer _floatModifiersContainer{ModifierType::Product};
    float _initialValue;
    // Runs inside the call that changes the modifiers, before that call returns.
    std::function<void()> _onValueChanged;
};

}  // namespace battlefield
