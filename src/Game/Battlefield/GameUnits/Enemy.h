#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Game/Battlefield/GameUnits/DamagePredictor.h"
#include "Game/Battlefield/GameUnits/EnemyVariant.h"
#include "Game/Boot/Levels/DifficultySettings.h"
#include "Game/Casting/AutoTower/ITarget.h"
#include "Game/Common/Pools/PoolObject.h"

namespace battlefield {

class DeathAnimatorProvider;
class EffectsContainer;
class EnemyConfig;
class EnemyHandTargetView;
class FloatParameterController;
class Health;
class IDamageProvider;
class IHasDamage;
class LootableComponent;
class Movable;
class SpawnEffectLauncher;
class SummonOnDeath;
class UnitBehaviour;
class Weapon;
class WeaponProvider;

/// One pooled enemy. The enemy holder sets it up; it then stands, and cannot be hurt, until it is sent to
/// fight or to a position. It dies inside the hit that kills it, and returns to its pool once it has fallen.
class Enemy final : public common::PoolObject, public casting::ITarget {
public:
    engine::Vec3 GetPosition() const override { return GetTransform().Position(); }
    bool IsAlive() const override;

    /// The set-up that a pooled object gets once; later calls do nothing.
    void Initialize(const boot::DifficultySettings& difficultySettings,
                    std::shared_ptr<IDamageProvider> damageProvider, std::optional<int> customHealth = {});
    /// The health of the next `OnSpawnReady`, before modifiers; without a value, that of the config.
    void SetBaseHealth(std::optional<int> customHealth);
    /// Scales the stats for this life, and refills the health.
    void OnSpawnReady(int waveNumber);
    void SetAttackTarget(engine::Vec3 attackTarget);

    void GoToFight();
    /// Walks there and attacks nothing.
    void GoToPosition(engine::Vec3 position);

    /// What a kill pays. Each child of a unit that splits pays the same.
    float Experience() const { return _experience; }
    void SetExperience(float exp);
    /// -1 after death.
    int WaveNumber() const { return _waveNumber; }
    void SetWaveNum(int waveNumber) { _waveNumber = waveNumber; }
    /// The name by which scenarios find the unit.
    const std::string& UnitTag() const { return _unitTag; }
    void SetUnitTag(std::string unitTag) { _unitTag = std::move(unitTag); }

    bool IsHandTargeted() const { return _isHandTargeted; }
    void SetHandTargeted();
    void UnSetHandTargeted();

    bool IsInitialized() const { return _isInitialized; }
    bool IsSpecial() const;
    bool IsLootable() const;
    EnemyVariant Variant() const;

    engine::Ref<battlefield::Health> Health() const { return health; }
    engine::Ref<battlefield::Movable> Movable() const { return movable; }
    engine::Ref<battlefield::Weapon> Weapon() const;
    engine::Ref<battlefield::UnitBehaviour> UnitBehaviour() const { return unitBehaviour; }
    engine::Ref<battlefield::EffectsContainer> EffectsContainer() const { return effectsContainer; }
    engine::Ref<battlefield::SpawnEffectLauncher> SpawnEffectLauncher() const { return spawnEffectLauncher; }
    /// Empty on a unit that cannot carry loot.
    engine::Ref<battlefield::LootableComponent> LootableComponent() const { return resourceComponent; }
    /// Empty before `Initialize`.
    engine::Ref<FloatParameterController> SpeedModifiersController() const;
    IDamagePredictor& DamagePredictor() { return _damagePredictor; }

    /// Once for each death. The experience and the wave number are still those of this life.
    engine::Event<engine::Ref<Enemy>> DeathAction;

private:
    void WhenEnabled() override;

    void OnHealthChanged(int newHealth, int previousHealth);
    void UpdateSpeed();
    void UpdateDamage();
    void UpdateHealth();
    engine::Ref<IHasDamage> DamagingWeapon() const;
    void SetOff(engine::Vec3 target, bool isAttackAllowed);
    void Reset();
    void Death();
    engine::Routine FallAndReturn();

    engine::Ref<battlefield::Health> health;
    engine::Ref<battlefield::Movable> movable;
    engine::Ref<WeaponProvider> weaponProvider;
    engine::Ref<EnemyConfig> enemyConfig;
    engine::Ref<battlefield::EffectsContainer> effectsContainer;
    engine::Ref<battlefield::UnitBehaviour> unitBehaviour;
    engine::Ref<DeathAnimatorProvider> deathAnimator;
    engine::Ref<battlefield::SpawnEffectLauncher> spawnEffectLauncher;
    engine::OptionalRef<battlefield::LootableComponent> resourceComponent;
    engine::OptionalRef<SummonOnDeath> summonOnDeath;
    engine::Ref<EnemyHandTargetView> enemyHandTargetView;
    bool _isInitialized = false;
    bool _isHandTargeted = false;
    std::shared_ptr<FloatParameterController> _speedModifiersController;
    std::shared_ptr<FloatParameterController> _damageModifiersController;
    std::shared_ptr<FloatParameterController> _healthModifiersController;
    boot::DifficultySettings _difficulty;
    std::optional<engine::Vec3> _attackTarget;
    battlefield::DamagePredictor _damagePredictor;
    std::string _unitTag;
    float _experience = 0;
    int _waveNumber = 0;

    ENGINE_FIELDS(Enemy, health, movable, weaponProvider, enemyConfig, effectsContainer, unitBehaviour,
                  deathAnimator, spawnEffectLauncher, resourceComponent, summonOnDeath, enemyHandTargetView)
};

}  // namespace battlefield
