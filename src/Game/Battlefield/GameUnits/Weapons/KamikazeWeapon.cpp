/*
 * Blows a unit up once it is aimed, allowed to attack and past its start delay. UpdateState makes
 * those checks; Attack then switches components off, starts the animation, strikes the target and
 * turns the owner's remaining health against it. Clearing the target at the end keeps CanAttack
 * false until a new one is set.
 */
#include "Game/Battlefield/GameUnits/Weapons/KamikazeWeapon.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/GameUnits/Animation/UnitAnimator.h"
#include "Game/Battlefield/GameUnits/Components/SwitchableComponent.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Battlefield/GameUnits/Weapons/WeaponConfig.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace battlefield {

ENGINE_REGISTER(KamikazeWeapon)

namespace {

constexpr float BlastRadius = 3;

}  // namespace

void KamikazeWeapon::UpdateState() {
    // The delay comes last, so it isn't consulted while the target or the permission is missing.
    if (CanAttack() && IsAttackAllowed() && PassStartDelay()) {
        Attack();
    }
}

void KamikazeWeapon::Reset() {
    ClearTarget();
    ResetStartDelay();
}

const WeaponConfig& KamikazeWeapon::GetConfig() const {
    return *weaponConfig;
}

void KamikazeWeapon::Attack() {
    for (const engine::Ref<SwitchableComponent>& component : componentsToDisable) {
        if (component) {
            component->SetEnabled(false);
        } else {
            // An empty link is logged and passed over, so that the blast still goes ahead.
            common::Logger::LogError(this, "Switchable component is null on mob: " + Owner().Name());
        }
    }
    SetAttackEnabled(false);
    unitAnimator->LaunchStateAnimation(UnitState::Attack);
    exploded.Raise();
    // Has to run before ClearTarget, since without a point HitTarget does nothing.
    HitTarget(BlastRadius);
    // Deals exactly the health that is left: an owner at 40 takes 40.
    weaponOwner->ApplyDamage(weaponOwner->CurrentHealth(), DamageType::Default);
    ClearTarget();
}

}  // namespace battlefield
