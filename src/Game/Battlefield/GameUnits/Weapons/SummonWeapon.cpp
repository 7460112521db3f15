/*
 * Calls up an enemy each time the cooldown has run out and no earlier cast is still busy.
 * UpdateState raises _isAttackingNow and starts SummonRoutine, which makes the gesture, waits,
 * spawns the enemy, sends it to fight and lowers the flag again. Permission to attack arrives
 * late, through AllowAttackAfterDelay.
 */
#include "Game/Battlefield/GameUnits/Weapons/SummonWeapon.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Game/Battlefield/GameUnits/Animation/UnitAnimator.h"
#include "Game/Battlefield/GameUnits/Components/SpawnPont.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/Weapons/WeaponConfig.h"

namespace battlefield {

ENGINE_REGISTER(SummonWeapon, &SummonWeapon::Summon)

void SummonWeapon::UpdateState() {
    _elapsedTimeSeconds += engine::Time::Delta();
    // The order matters: PassStartDelay counts time when called, so the start delay stands still
    // while attacks are not allowed.
    if (!IsAttackAllowed() || _isAttackingNow || !PassStartDelay()) {
        return;
    }
    if (!CanAttack()) {
        unitAnimator->LaunchStateAnimation(UnitState::Idle);
        return;
    }
    _isAttackingNow = true;
    Summon();
    // The cooldown runs from the start of the cast, not from the spawn. With a cooldown of 1 s and
    // a spawn delay of 0.1 s, the next cast is due about 0.9 s after the enemy appears.
    _elapsedTimeSeconds = 0;
}

void SummonWeapon::Reset() {
    // A summoning that outlived its caster could bring an enemy into a match that is already won.
    StopAllRoutines();
    // A stopped SummonRoutine never reaches the line that lowers this flag, and a raised flag
    // would block UpdateState for good.
    _isAttackingNow = false;
    _elapsedTimeSeconds = 0;
    ResetStartDelay();
}

const WeaponConfig& SummonWeapon::GetConfig() const {
    return *config;
}

bool SummonWeapon::CanAttack() const {
    return _elapsedTimeSeconds >= config->cooldownSeconds && !_isAttackingNow;
}

void SummonWeapon::SetAttackEnabled(bool canAttack) {
    // A pending delay must go first, or it would switch attacks on after a later call had switched
    // them off. A repeated call with true starts the wait again.
    _attackCoroutine.Stop();
    if (canAttack) {
        _attackCoroutine = Start(AllowAttackAfterDelay());
    } else {
        Weapon::SetAttackEnabled(false);
    }
}

engine::Routine SummonWeapon::SummonRoutine() {
    spawnFromParticle->Play();
    unitAnimator->LaunchStateAnimation(UnitState::Attack);
    co_await engine::Seconds(config->delaySpawnAnimationTimeSeconds);
    // The spawn may yield no enemy; the cast then still ends and lowers the flag.
    if (const engine::Ref<Enemy> summoned = spawnPoint->Spawn(config->enemyVariant)) {
        summoned->GoToFight();
    }
    _isAttackingNow = false;
}

engine::Routine SummonWeapon::AllowAttackAfterDelay() {
    unitAnimator->LaunchStateAnimation(UnitState::Idle);
    co_await engine::Seconds(config->delayStartAttackSeconds);
    Weapon::SetAttackEnabled(true);
}

}  // namespace battlefield
