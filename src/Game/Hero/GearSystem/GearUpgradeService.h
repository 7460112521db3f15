#pragma once

#include <functional>

#include "Engine/Routines/Routine.h"
#include "Game/Hero/GearSystem/Gear.h"
#include "Game/Hero/GearSystem/GearProgression.h"

namespace hero {

/// Decides whether the player can afford a piece's next level, and buys it.
class GearUpgradeService {
public:
    /// Null at the highest level.
    static const GearProgression* GetNextProgression(const Gear& gear);
    static bool CanUpgradeTo(const GearProgression& next);
    static bool CanUpgrade(const Gear& gear);
    /// How many pieces could be upgraded, each taken alone.
    static int GetAvailableUpgradeCount();

    /// Pays, upgrades, and tells whether the piece has risen. A refusal costs nothing. Run it on a host that
    /// stays active: the payment is saved before the upgrade begins.
    static engine::Routine TryUpgradeGear(Gear gear, std::function<void(bool)> completion);
};

}  // namespace hero
