#pragma once

#include "Engine/Scene/Component.h"

namespace battlefield {

class UnitAnimator;
class WeaponConfig;

/// What an enemy does once the castle is within its reach.
class Weapon : public engine::Component {
public:
    /// Counts the weapon's timers and attacks. The unit's behaviour calls it every frame.
    virtual void UpdateState() = 0;
    /// Starts the timers over, for the unit's next life.
    virtual void Reset() = 0;
    virtual const WeaponConfig& GetConfig() const = 0;
    virtual bool CanAttack() const = 0;
    virtual void SetAttackEnabled(bool canAttack) { _isAttackAllowed = canAttack; }

    bool IsAttackAllowed() const { return _isAttackAllowed; }

protected:
    /// Counts this frame towards the wait before the first attack of a life; true once that is over.
    bool PassStartDelay();
    void ResetStartDelay() { _delayElapsedTimeSeconds = 0; }

    engine::Ref<UnitAnimator> unitAnimator;

private:
    bool _isAttackAllowed = false;
    float _delayElapsedTimeSeconds = 0;

    ENGINE_FIELDS(Weapon, unitAnimator)
};

/// Chooses a unit's weapon: its own if it has one, or else the one that the remote settings ask for.
class WeaponProvider final : public engine::Component {
public:
    /// The first answer holds for good.
    engine::Ref<Weapon> GetWeapon();

private:
    engine::Ref<Weapon> kamikazeWeapon;
    engine::Ref<Weapon> meleeWeapon;
    engine::OptionalRef<Weapon> customWeapon;
    engine::Ref<Weapon> _currentWeapon;

    ENGINE_FIELDS(WeaponProvider, kamikazeWeapon, meleeWeapon, customWeapon)
};

}  // namespace battlefield
