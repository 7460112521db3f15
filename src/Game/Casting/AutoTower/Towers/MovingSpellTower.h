#pragma once

#include "Game/Casting/AutoTower/Targeting/ITargetProvider.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerBase.h"

namespace casting {

class MovingSpell;

/// Launches a spell that finds its own way, once any enemy is in range.
class MovingSpellTower final : public SpellTowerBase {
public:
    MovingSpellTower(std::shared_ptr<MovingSpell> spell, const SpellTowerParams& params,
                     std::shared_ptr<ITargetProvider> targetProvider);

    engine::Routine Cast() override;

private:
    std::shared_ptr<MovingSpell> _spell;
    std::shared_ptr<ITargetProvider> _targetProvider;
};

}  // namespace casting
