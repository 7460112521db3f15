#pragma once

#include <string>

#include "Game/Casting/AutoTower/EnemyList.h"

namespace casting {

/// Counts a spell's damage as on its way to some enemies for as long as this object lives, so that other
/// casts pass over those who are doomed. As a local of a routine it is withdrawn however the routine ends.
class PredictedDamage {
public:
    /// Leaves out the enemies that are dead or gone.
    PredictedDamage(EnemyList enemies, float damage);
    ~PredictedDamage();
    PredictedDamage(const PredictedDamage&) = delete;
    PredictedDamage& operator=(const PredictedDamage&) = delete;

private:
    EnemyList _enemies;
    std::string _damageId;
};

}  // namespace casting
