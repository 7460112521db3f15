#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"

namespace legacy {

/// The damage bonuses of the older spells. A spell's own factor and the common one add up.
class SpellsBonusData {
public:
    void AddDamageFactor(boot::SpellId spellId, float damageFactor) { _spellDamage[spellId] += damageFactor; }
    float GetDamageFactor(boot::SpellId spellId) const { return _spellDamage.ValueOr(spellId); }
    /// For all spells.
    void IncreaseDamageFactor(float factor) { _commonDamageFactor += factor; }

    float CalculateDamage(boot::SpellId spellId, float baseDamage) const {
        return (GetDamageFactor(spellId) + _commonDamageFactor) * baseDamage + baseDamage;
    }

private:
    engine::OrderedMap<boot::SpellId, float> _spellDamage;
    float _commonDamageFactor = 0;
};

}  // namespace legacy
