#pragma once

#include "Game/Battlefield/GameUnits/Weapons/Weapon.h"

namespace engine {
class ParticleEmitter;
}

namespace battlefield {

class SpawnPont;
class SummonWeaponConfig;

/// Calls up further enemies instead of striking. They pay no experience.
class SummonWeapon final : public Weapon {
public:
    void UpdateState() override;
    void Reset() override;
    const WeaponConfig& GetConfig() const override;
    bool CanAttack() const override;
    /// Switching on takes effect after a short delay.
    void SetAttackEnabled(bool canAttack) override;

    /// Summons now, whatever the cooldown.
    void Summon() { Start(SummonRoutine()); }

private:
    engine::Routine SummonRoutine();
    engine::Routine AllowAttackAfterDelay();

    engine::Ref<SummonWeaponConfig> config;
    engine::Ref<engine::ParticleEmitter> spawnFromParticle;
    engine::Ref<SpawnPont> spawnPoint;
    float _elapsedTimeSeconds = 0;
    bool _isAttackingNow = false;
    engine::RoutineHandle _attackCoroutine;

    ENGINE_FIELDS(SummonWeapon, config, spawnFromParticle, spawnPoint)
};

}  // namespace battlefield
