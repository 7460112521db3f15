#pragma once

namespace battlefield {

/// What the castle tower's upgrades give each spell tower of a match, in percents: 10 is +10 %. The towers
/// are built through these three calls, and a card shows a spell's numbers through them too, so the two
/// agree.
struct TowerUpgrades {
    /// Casts come that much more often: the cooldown is divided by 1 + percents / 100.
    float Cooldown(float cooldown) const;
    /// Rounded half to even, as a card shows it and a hit deals it.
    int Damage(int damage) const;
    /// The range grows by its percents.
    float Range(float range) const;

    float attackSpeedPercents = 0;
    float damagePercents = 0;
    float radiusPercents = 0;
};

}  // namespace battlefield
