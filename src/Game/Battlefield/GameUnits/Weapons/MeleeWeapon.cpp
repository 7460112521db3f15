/*
 * Runs a melee attack as a timed routine. Each UpdateState adds to the cooldown clock, then needs
 * permission, the start delay and CanAttack in turn before it starts Strike. Strike plays the
 * animation, waits for the moment of the hit, deals the damage, restarts the clock and shows the
 * effect.
 */
#include "Game/Battlefield/GameUnits/Weapons/MeleeWeapon.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Game/Battlefield/Effects/EffectProvider.h"
#include "Game/Battlefield/Effects/HitsVFX.h"
#include "Game/Battlefield/GameUnits/Animation/UnitAnimator.h"
#include "Game/Battlefield/GameUnits/Weapons/WeaponConfig.h"
#include "Game/Boot/Initializations/CoreGameContext.h"

namespace battlefield {

ENGINE_REGISTER(MeleeWeapon)

namespace {

constexpr float BlowRadius = 1;

}  // namespace

void MeleeWeapon::UpdateState() {
    _attackElapsedTimeSeconds += engine::Time::Delta();
    if (!IsAttackAllowed()) {
        // Stopping the routine before its wait ends skips HitTarget and the clock restart, so the
        // cooldown already counted is kept for the next strike.
        _attackRoutine.Stop();
        return;
    }
    if (!PassStartDelay()) {
        return;
    }
    if (CanAttack()) {
        _attackRoutine = Start(Strike());
    } else {
        unitAnimator->LaunchStateAnimation(UnitState::Idle);
    }
}

void MeleeWeapon::Reset() {
    _attackRoutine.Stop();
    _attackElapsedTimeSeconds = 0;
    ResetStartDelay();
}

const WeaponConfig& MeleeWeapon::GetConfig() const {
    return *weaponConfig;
}

// The animation's lead time is taken off the cooldown so that the blows, not the gestures, are a
// cooldown apart. With a cooldown of 1 s and a hit delay of 0.3 s, a strike may start at 0.7 s and
// lands at about 1 s.
bool MeleeWeapon::CanAttack() const {
    // A strike begun while frozen would wait for its blow for ever.
    return !_attackRoutine.IsRunning() && !unitAnimator->IsFrozen() &&
           _attackElapsedTimeSeconds >=
               weaponConfig->cooldownSeconds - unitAnimator->AttackHitAnimationDelay();
}

engine::Routine MeleeWeapon::Strike() {
    unitAnimator->LaunchStateAnimation(UnitState::Attack, true);
    co_await engine::Seconds(unitAnimator->AttackHitAnimationDelay());
    HitTarget(BlowRadius);
    // Restarted at the blow, not at the start of the strike, because CanAttack has already
    // subtracted the hit delay.
    _attackElapsedTimeSeconds = 0;
    ShowHit();
}

void MeleeWeapon::ShowHit() const {
    if (const auto hit =
            boot::CoreGameContext::Instance()->EffectProvider()->CreateOrGet<HitsVFX>(hitVFXVariant)) {
        hit->PlayOnceAt(hitVFXParent->Position());
    }
}

}  // namespace battlefield
