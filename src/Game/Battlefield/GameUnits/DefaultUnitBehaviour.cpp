/*
 * Runs a unit's state machine, in which one change of state drives the movement, the animation and
 * the weapon together. UpdateState chooses between walking, striking and standing by the distance
 * to the target, while SetState also takes changes forced from outside. Both go through Enter,
 * which does the work of a state once, on the way in.
 */
#include "Game/Battlefield/GameUnits/DefaultUnitBehaviour.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/GameUnits/Animation/UnitAnimator.h"
#include "Game/Battlefield/GameUnits/Movement/Movable.h"
#include "Game/Battlefield/GameUnits/Weapons/Weapon.h"
#include "Game/Battlefield/GameUnits/Weapons/WeaponConfig.h"

namespace battlefield {

ENGINE_REGISTER(DefaultUnitBehaviour)

void DefaultUnitBehaviour::SetState(UnitState state) {
    // Asking for the current state again does nothing, so UpdateState can repeat its choice
    // without restarting the walk or the animation.
    if (state != _currentState) {
        movable->StopRotate();
        Enter(state);
        // Stored last, so a state that Enter rejects with an exception leaves the old one in
        // place.
        _currentState = state;
    }
}

bool DefaultUnitBehaviour::IsAlive() const {
    return _currentState != UnitState::Disabled && _currentState != UnitState::Death;
}

void DefaultUnitBehaviour::UpdateState() {
    // A push, like Disabled or Death, ends only when other code sets a new state.
    if (!IsLive() || !IsAlive() || _currentState == UnitState::Pushing) {
        return;
    }
    if (movable->IsTargetReached(_weapon->GetConfig().attackDistance)) {
        SetState(_isAttackAllowed ? UnitState::Attack : UnitState::Idle);
    } else {
        SetState(UnitState::Move);
    }
    unitAnimator->UpdateState();
}

void DefaultUnitBehaviour::SetSlowedAnimation(float modifier01) {
    unitAnimator->SetSpeedModifier(modifier01);
}

void DefaultUnitBehaviour::WhenCreated() {
    _weapon = weaponProvider->GetWeapon();
}

void DefaultUnitBehaviour::Update() {
    _weapon->UpdateState();
}

void DefaultUnitBehaviour::Enter(UnitState state) {
    switch (state) {
        case UnitState::Disabled:
            SwitchOff();
            break;
        case UnitState::Idle:
            unitAnimator->LaunchStateAnimation(state);
            Stand();
            break;
        case UnitState::Move:
            movable->SetEnabled(true);
            movable->MoveToTarget();
            unitAnimator->LaunchStateAnimation(state);
            break;
        case UnitState::Attack:
            Stand();
            movable->RotateToTarget();
            break;
        case UnitState::GetDamage:
            // A flinch interrupts neither the walk nor a blow.
            unitAnimator->LaunchStateAnimation(state);
            // Returning here skips the SetAttackEnabled call below, which would turn the weapon
            // off because the state is not Attack. The next UpdateState replaces GetDamage with
            // Move, Attack or Idle.
            return;
        case UnitState::Death:
            unitAnimator->LaunchStateAnimation(state);
            SwitchOff();
            break;
        case UnitState::Pushing:
            Stand();
            break;
        default:
            throw engine::ArgumentOutOfRangeError("state");
    }
    _weapon->SetAttackEnabled(state == UnitState::Attack);
}

void DefaultUnitBehaviour::Stand() {
    movable->SetEnabled(true);
    movable->Stop();
}

void DefaultUnitBehaviour::SwitchOff() {
    movable->Stop();
    movable->SetEnabled(false);
}

}  // namespace battlefield
