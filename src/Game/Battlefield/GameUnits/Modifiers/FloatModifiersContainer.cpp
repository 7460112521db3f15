/*
 * Keeps modifier values by type and caches one combined value for each type and a total over the
 * types, so that reading them takes no calculation. Adding a value, or removing one that is found,
 * recalculates its type and then the total; Clear empties the lists and both caches.
 */
#include "Game/Battlefield/GameUnits/Modifiers/FloatModifiersContainer.h"

#include <algorithm>
#include <cmath>

namespace battlefield {

namespace {

constexpr float SameValueTolerance = 0.001f;

}  // namespace

void FloatModifiersContainer::AddModificator(float modificator01, ModificatorType type) {
    _modifiers01[type].push_back({type, modificator01});
    Recalculate(type);
}

void FloatModifiersContainer::RemoveModificator(float modificator01, ModificatorType type) {
    std::vector<Modificator>* modifiers = _modifiers01.Find(type);
    if (!modifiers) {
        return;
    }
    const auto found = std::ranges::find_if(*modifiers, [&](const Modificator& modifier) {
        // The caller names the modifier by its value, so a small rounding difference must not hide
        // it: 0.5004 still removes 0.5.
        return std::abs(modifier.Value - modificator01) < SameValueTolerance;
    });
    if (found != modifiers->end()) {
        modifiers->erase(found);
        Recalculate(type);
    }
}

void FloatModifiersContainer::Clear() {
    _modifiers01.Clear();
    _modifiersCached.Clear();
    _totalModificatorCached = DefaultModificator;
}

std::vector<float> FloatModifiersContainer::Debug_GetModifiers() const {
    std::vector<float> values;
    for (const auto& [type, modifiers] : _modifiers01) {
        std::ranges::transform(modifiers, std::back_inserter(values), &Modificator::Value);
    }
    return values;
}

float FloatModifiersContainer::Combine(float combined, float value) const {
    switch (_modifierType) {
        case ModifierType::Sum:
            return combined + value;
        case ModifierType::Product:
            return combined * value;
    }
    throw engine::ArgumentOutOfRangeError("_modifierType");
}

void FloatModifiersContainer::Recalculate(ModificatorType type) {
    float combined = DefaultModificator;
    // Removing the last value leaves an empty list behind, so the loop doesn't run and the type
    // goes back to 1.
    for (const Modificator& modifier : _modifiers01.At(type)) {
        combined = Combine(combined, modifier.Value);
    }
    _modifiersCached[type] = combined;

    // Rebuilt from the types instead of dividing the old value out, which couldn't undo a modifier
    // of 0. As a product, 0.5 and 0.5 in one type and 2 in the other give 0.25 * 2 = 0.5.
    _totalModificatorCached = DefaultModificator;
    for (const auto& [cachedType, value] : _modifiersCached) {
        _totalModificatorCached = Combine(_totalModificatorCached, value);
    }
}

}  // namespace battlefield
