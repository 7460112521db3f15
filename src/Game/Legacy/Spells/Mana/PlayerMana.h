#pragma once

#include <algorithm>

#include "Engine/Core/Checked.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Event.h"

namespace legacy {

/// The mana that a player has, and may have at most.
class PlayerMana {
public:
    PlayerMana(int maxMana, bool fullManaOnStart)
        : _currentMana(fullManaOnStart ? maxMana : 0), _maxMana(maxMana) {}

    int CurrentMana() const { return _currentMana; }
    int MaxMana() const { return _maxMana; }

    void IncreaseMana(int count) {
        _currentMana = std::min(engine::SaturatingAdd(_currentMana, count), _maxMana);
    }

    /// These two may leave more mana than the maximum.
    void SetMana(int count) { _currentMana = count; }
    void SetMaxMana(int maxMana) { _maxMana = maxMana; }

    /// Throws, and takes nothing, when there is too little.
    void UseMana(int count) {
        if (_currentMana < count) {
            throw engine::InvalidOperationError("Not enough mana to cast the spell.");
        }
        _currentMana -= count;
        OnUseMana.Raise(count);
    }

    /// Carries the amount spent.
    engine::Event<int> OnUseMana;

private:
    int _currentMana;
    int _maxMana;
};

}  // namespace legacy
