#pragma once

#include "Game/Battlefield/GameUnits/UnitBehaviour.h"

namespace battlefield {

class Movable;
class UnitAnimator;
class Weapon;
class WeaponProvider;

/// Walks while the target is out of the weapon's reach, then strikes if it may. Hits, pushes and death
/// switch it from outside.
class DefaultUnitBehaviour final : public UnitBehaviour {
public:
    UnitState GetCurrentState() const override { return _currentState; }
    void SetState(UnitState state) override;
    bool IsAlive() const override;
    void UpdateState() override;
    void SetAttackAllowed(bool isAllowed) override { _isAttackAllowed = isAllowed; }
    void SetSlowedAnimation(float modifier01) override;

    engine::Ref<battlefield::UnitAnimator> UnitAnimator() const { return unitAnimator; }

private:
    void WhenCreated() override;
    void Update() override;

    void Enter(UnitState state);
    void Stand();
    void SwitchOff();

    engine::Ref<Movable> movable;
    engine::Ref<battlefield::UnitAnimator> unitAnimator;
    engine::Ref<WeaponProvider> weaponProvider;
    UnitState _currentState = UnitState::Disabled;
    bool _isAttackAllowed = false;
    engine::Ref<Weapon> _weapon;

    ENGINE_FIELDS(DefaultUnitBehaviour, movable, unitAnimator, weaponProvider)
};

}  // namespace battlefield
