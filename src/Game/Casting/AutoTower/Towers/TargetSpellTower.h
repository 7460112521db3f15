#pragma once

#include "Game/Casting/AutoTower/Targeting/ITargetProvider.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerBase.h"

namespace casting {

class LookAtTargetComponent;
class TowerView;

/// What the mage does while a target tower casts.
struct WizardActions {
    engine::Ref<TowerView> towerView;
    engine::Ref<LookAtTargetComponent> lookAtTargetComponent;
    bool attackAnimation = false;
    bool looksAtTarget = false;
};

/// Picks its enemies once a cast, and casts at each of them in every shot.
class TargetSpellTower final : public SpellTowerBase {
public:
    TargetSpellTower(std::shared_ptr<TargetSpell> spell, const SpellTowerParams& params,
                     std::shared_ptr<ITargetProvider> targetProvider, const WizardActions& wizard);

    engine::Routine Cast() override;
    /// A target that has died meanwhile is replaced by one fresh search.
    engine::Routine CastToTarget(engine::Ref<battlefield::Enemy> target);

private:
    EnemyList FindTargets() const;

    std::shared_ptr<TargetSpell> _spell;
    std::shared_ptr<ITargetProvider> _targetProvider;
    WizardActions _wizard;
};

}  // namespace casting
