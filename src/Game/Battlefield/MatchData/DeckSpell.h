#pragma once

#include "Engine/Assets/Fields.h"
#include "Game/Battlefield/MatchData/TowerUpgrades.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Casting/Spells/SpellVariant.h"

namespace battlefield {

/// One spell of the match deck.
struct DeckSpell {
    int Level = 0;  // of its card
    boot::SpellId SpellId{};
    int BaseDamage = 0;    // with the player's attack bonuses
    int SecondDamage = 0;  // 0 for a spell that has none
    casting::SpellVariant Variant{};
    TowerUpgrades Tower;  // what its tower gains, both damages included, once it is built
};

/// A deck entry as it is authored, before its damage is worked out.
struct DeckSpellData {
    int level = 0;
    boot::SpellId spell{};
    casting::SpellVariant variant{};

    ENGINE_FIELDS(DeckSpellData, level, spell, variant)
};

}  // namespace battlefield
