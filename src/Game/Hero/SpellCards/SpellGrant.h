#pragma once

#include "Engine/Routines/Routine.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"

namespace casting {
class SpellConfig;
}

namespace hero {

/// The steps that follow when a match gives the player a spell's card for good.
class SpellGrant {
public:
    /// Tells the analytics that the card has reached its first level.
    static void ReportUnlock(const casting::SpellConfig& spell);
    /// Selects the spell and saves the deck, unless it is selected already or no slot is empty.
    static engine::Routine PutIntoEmptySlot(boot::SpellId spellId);
};

}  // namespace hero
