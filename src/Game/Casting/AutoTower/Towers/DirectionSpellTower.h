#pragma once

#include "Game/Casting/AutoTower/Targeting/ITargetProvider.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerBase.h"

namespace casting {

class TowerView;

/// Casts along the rays that cross the most enemies, as many in a shot as `targetsCount` says.
class DirectionSpellTower final : public SpellTowerBase {
public:
    DirectionSpellTower(std::shared_ptr<DirectionSpell> spell, const SpellTowerParams& params,
                        std::shared_ptr<IDirectionTargetProvider> targetProvider,
                        engine::Ref<TowerView> towerView, bool wizardAttackAnimation);

    engine::Routine Cast() override;
    engine::Routine CastToDirection(DirectionTargetProviderResult targetProviderResult);

private:
    std::shared_ptr<DirectionSpell> _spell;
    std::shared_ptr<IDirectionTargetProvider> _targetProvider;
    engine::Ref<TowerView> _towerView;
};

}  // namespace casting
