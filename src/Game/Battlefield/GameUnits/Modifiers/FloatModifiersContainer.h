#pragma once

#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "Game/Battlefield/GameUnits/Modifiers/Modificator.h"

namespace battlefield {

enum class ModifierType { Sum = 0, Product = 1 };

/// Combines modifiers, first within each type and then over the types, starting from 1 both times.
class FloatModifiersContainer {
public:
    static constexpr float DefaultModificator = 1;

    explicit FloatModifiersContainer(ModifierType modifierType) : _modifierType(modifierType) {}

    void AddModificator(float modificator01, ModificatorType type);
    /// Removes the first one of that type and nearly that value, if any.
    void RemoveModificator(float modificator01, ModificatorType type);
    void Clear();

    float GetTotalModificator() const { return _totalModificatorCached; }
    float GetModificator(ModificatorType type) const {
        return _modifiersCached.ValueOr(type, DefaultModificator);
    }
    std::vector<float> Debug_GetModifiers() const;

private:
    float Combine(float combined, float value) const;
    void Recalculate(ModificatorType type);

    ModifierType _modifierType;
    engine::OrderedMap<ModificatorType, std::vector<Modificator>> _modifiers01;
    engine::OrderedMap<ModificatorType, float> _modifiersCached;
    float _totalModificatorCached = DefaultModificator;
};

}  // namespace battlefield
