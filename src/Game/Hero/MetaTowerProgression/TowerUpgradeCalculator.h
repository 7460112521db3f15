#pragma once

#include "Game/Battlefield/MatchData/TowerUpgrades.h"

namespace hero {

/// Tells what the tower levels that the player has bought give the spells of a match.
class TowerUpgradeCalculator {
public:
    /// The values of the player's three levels on the shipped ladders. Nothing before the player data are
    /// loaded, as in a developer scene without them; an error is logged and gives nothing.
    static battlefield::TowerUpgrades Calculate();
};

}  // namespace hero
