#pragma once

#include <span>
#include <unordered_set>

#include "Game/Casting/AutoTower/Modules/ModuleType.h"
#include "Game/Casting/AutoTower/Spells/Detection/VolumeDamageMaker.h"

namespace battlefield {
class IDamageProvider;
}

namespace casting {

class SpikyLogSpellView;

/// Deals the log's crushing hit, and its rolling hits on whoever is under it.
class SpikyLogDamageMaker final : public VolumeDamageMaker {
public:
    void Setup(float fallDamage, float dotDamage, float dotCooldown, float maxDamageRange,
               engine::Vec3 spawnPosition, std::shared_ptr<battlefield::IDamageProvider> damageProvider,
               std::span<const battlefield::EnemyVariant> excludeEnemies);

    /// Hits everyone under the log, of whatever kind, with every module and no scaling by distance.
    void ApplyFallDamage();

    /// Starts the rolling hits.
    void Launch();
    void Stop() { StopOn(*spikyLogCollider); }

    engine::Vec3 GetPosition() const { return spikyLogCollider->GetTransform().Position(); }

private:
    bool Admit(Container container) override;
    std::shared_ptr<battlefield::PeriodDamageEffect> CreateEffect(engine::Vec3 position) const override;
    void OnEffectHit(engine::Ref<battlefield::DamageEffect> effect, int damage,
                     battlefield::DamageType damageType, const battlefield::DeniedModules& denied) override;

    engine::Ref<SpikyLogCollider> spikyLogCollider;
    engine::Ref<SpikyLogSpellView> spellView;
    // For an enemy's first rolling hit of a cast, and for the later ones.
    const battlefield::DeniedModules _deniedModules{ModuleType::Stun};
    const battlefield::DeniedModules _deniedStunAndDisplacementModules{
        ModuleType::Stun, ModuleType::Displace, ModuleType::Slowness, ModuleType::Fire};
    float _dotDamage = 0;
    float _dotCooldown = 0;
    float _fallDamage = 0;
    float _maxDamageRange = 0;
    engine::Vec3 _spawnPosition;
    std::shared_ptr<battlefield::IDamageProvider> _damageProvider;
    std::unordered_set<Container> _touchedEnemies;
    std::unordered_set<battlefield::EnemyVariant> _excludeEnemies;

    ENGINE_FIELDS(SpikyLogDamageMaker, spikyLogCollider, spellView)
};

}  // namespace casting
