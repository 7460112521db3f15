#pragma once

#include "Game/Boot/GameData/Enums/SpellEnums.h"

namespace casting {
class SpellProgression;
}

namespace hero {

/// Works out what the current preset's gear and gems do to the damage of spells. An error is logged and gives
/// the value without them. In a developer scene that loads no player data, the mage has no gear.
class AtkCalculator {
public:
    static constexpr int DefaultAtk = 100;
    static constexpr float OnePercent = 0.01f;

    /// 100 and the attack of every piece.
    static int CalculateBaseAtkPercents();
    /// That percent after the base-damage gems, which apply one after another.
    static int CalculateTotalAtkPercents(int baseAtkPercents);
    static int CalculateTotalAtkPercents() { return CalculateTotalAtkPercents(CalculateBaseAtkPercents()); }

    /// The level and the matching damage gems each add a share of `baseDamage`; the percent scales the sum.
    static int CalculateSpellDamage(boot::SpellId spellId, const casting::SpellProgression& spellProgression,
                                    float totalAtkPercents, float baseDamage, float levelFactor);
};

}  // namespace hero
