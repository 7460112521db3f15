/*
 * Ties the health, movement, weapon and behaviour of one pooled enemy together over its lives.
 * Initialize builds three modifier controllers, whose callbacks push speed, damage and health into
 * those parts. A life then needs an attack target and OnSpawnReady, after which GoToFight or
 * GoToPosition sets the unit off. Health changes come back through OnHealthChanged, which starts a
 * flinch or Death, and Death resets the unit, tells the listeners and plays the fall before the
 * object returns to its pool.
 */
#include "Game/Battlefield/GameUnits/Enemy.h"

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Battlefield/Damage/TargetTagConstants.h"
#include "Game/Battlefield/Effects/EffectsContainer.h"
#include "Game/Battlefield/GameUnits/Animation/DeathAnimator.h"
#include "Game/Battlefield/GameUnits/Components/SpawnEffectLauncher.h"
#include "Game/Battlefield/GameUnits/Components/SummonOnDeath.h"
#include "Game/Battlefield/GameUnits/EnemyConfig.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Battlefield/GameUnits/Modifiers/FloatParameterController.h"
#include "Game/Battlefield/GameUnits/Movement/Movable.h"
#include "Game/Battlefield/GameUnits/UnitBehaviour.h"
#include "Game/Battlefield/GameUnits/Weapons/DamageWeapon.h"
#include "Game/Battlefield/HandTargeting/EnemyHandTargetView.h"
#include "Game/Battlefield/Loot/LootableComponent.h"
#include "Game/Boot/RemoteConfigs/AppSettingsConfig.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace battlefield {

ENGINE_REGISTER(Enemy)

namespace {

float RemoteSpeedFactor(const Enemy* sender) {
    // A failed read counts as 1, which keeps the configured speed. Zero or less also becomes 1,
    // but is logged: with a configured speed of 2, a factor of 1.5 gives a base speed of 3, and a
    // factor of 0 gives 2.
    const float factor = engine::GuardedOr(
        1, [] { return boot::AppSettingsConfig::GetFloat(boot::AppSettingsKey::MobsSpeed); });
    if (factor <= 0) {
        common::Logger::LogError(sender,
                                 fmt::format("Speed factor must be greater than 0. Value: {0}", factor));
        return 1;
    }
    return factor;
}

}  // namespace

bool Enemy::IsAlive() const {
    // Both tests matter: a unit that Reset has left Disabled does not count as alive, whatever its
    // health, until SetOff makes it Idle.
    return unitBehaviour->IsAlive() && health->IsAlive();
}

void Enemy::Initialize(const boot::DifficultySettings& difficultySettings,
                       std::shared_ptr<IDamageProvider> damageProvider, std::optional<int> customHealth) {
    if (_isInitialized) {
        return;
    }
    _difficulty = difficultySettings;
    if (const engine::Ref<IHasDamage> weapon = DamagingWeapon()) {
        weapon->SetDamageProvider(std::move(damageProvider));
    }
    // Later calls return above, so a reused enemy does not read its stats again here.
    const EnemyProgressionVariantConfig& stats = enemyConfig->GetProgression();
    _speedModifiersController = std::make_shared<FloatParameterController>(
        RemoteSpeedFactor(this) * stats.speed, [this] { UpdateSpeed(); });
    _damageModifiersController =
        std::make_shared<FloatParameterController>(stats.damage, [this] { UpdateDamage(); });
    _healthModifiersController = std::make_shared<FloatParameterController>(
        customHealth.value_or(stats.health), [this] { UpdateHealth(); });
    for (const WeaknessData& weakness : stats.weakness) {
        health->AddWeakness(weakness.type, weakness.takesPercents);
    }
    // This clears the unit tag and the attack target, so on a first spawn both have to be set
    // after Initialize.
    Reset();
    _isInitialized = true;
}

void Enemy::SetBaseHealth(std::optional<int> customHealth) {
    const int base = customHealth ? *customHealth : enemyConfig->GetProgression().health;
    // The controller exists only once Initialize has run, so Require rejects an earlier call.
    engine::Require(_healthModifiersController, "_healthModifiersController")
        .SetInitialValue(static_cast<float>(base));
}

void Enemy::OnSpawnReady(int waveNumber) {
    if (!_isInitialized) {
        throw engine::InvalidOperationError("The enemy is not initialized.");
    }
    // A reused enemy still carries the modifiers of its last life, which must not mix with those
    // of the new one.
    _speedModifiersController->Clear();
    _damageModifiersController->Clear();
    _healthModifiersController->Clear();
    // This type lets UpdateSpeed read the factor back and fit the animation to the walking speed.
    _speedModifiersController->AddModificator(_difficulty.speedFactor, ModificatorType::AffectAnimationSpeed);
    _damageModifiersController->AddModificator(_difficulty.attackFactor, ModificatorType::Default);
    _healthModifiersController->AddModificator(_difficulty.CalculateHealthFactor(waveNumber, IsSpecial()),
                                               ModificatorType::Default);
    if (IsSpecial()) {
        health->Show();
    }
}

void Enemy::SetAttackTarget(engine::Vec3 attackTarget) {
    _attackTarget = engine::Flat(attackTarget);
    if (const engine::Ref<IHasDamage> weapon = DamagingWeapon()) {
        weapon->SetTarget(*_attackTarget, TargetTagConstants::Castle);
    }
}

void Enemy::GoToFight() {
    // Reset drops the target at each death, so a reused enemy needs a new SetAttackTarget before
    // it can fight.
    if (!_attackTarget) {
        common::Logger::LogError(this, "Enemy has no target to attack.");
        return;
    }
    SetOff(*_attackTarget, true);
}

void Enemy::GoToPosition(engine::Vec3 position) {
    SetOff(position, false);
}

void Enemy::SetExperience(float exp) {
    _experience = exp;
    if (summonOnDeath) {
        summonOnDeath->SetChildExperience(exp);
    }
}

void Enemy::SetHandTargeted() {
    _isHandTargeted = true;
    enemyHandTargetView->Show();
}

void Enemy::UnSetHandTargeted() {
    _isHandTargeted = false;
    enemyHandTargetView->Hide();
}

bool Enemy::IsSpecial() const {
    return enemyConfig->isSpecial;
}

bool Enemy::IsLootable() const {
    return enemyConfig->isLootable;
}

EnemyVariant Enemy::Variant() const {
    return enemyConfig->variant;
}

engine::Ref<Weapon> Enemy::Weapon() const {
    return weaponProvider->GetWeapon();
}

engine::Ref<FloatParameterController> Enemy::SpeedModifiersController() const {
    return _speedModifiersController;
}

void Enemy::WhenEnabled() {
    health->HealthChangedAction.SubscribeWhileEnabled(this, &Enemy::OnHealthChanged);
}

void Enemy::OnHealthChanged(int newHealth, int previousHealth) {
    // Death changes the state before anything else, so further health changes cannot kill the unit
    // twice. Changes during the set-up, while the unit is Disabled, are ignored too.
    if (!unitBehaviour->IsAlive()) {
        return;
    }
    // A fall from 30 to 20 causes a flinch, one from 20 to 0 a death, and a rise from 20 to 30
    // nothing.
    if (newHealth <= 0) {
        Death();
    } else if (newHealth < previousHealth) {
        unitBehaviour->SetState(UnitState::GetDamage);
    }
}

void Enemy::UpdateSpeed() {
    movable->SetSpeed(_speedModifiersController->GetValue());
    unitBehaviour->SetSlowedAnimation(
        _speedModifiersController->GetModificator(ModificatorType::AffectAnimationSpeed));
}

void Enemy::UpdateDamage() {
    if (const engine::Ref<IHasDamage> weapon = DamagingWeapon()) {
        weapon->SetDamage(engine::RoundToInt(_damageModifiersController->GetValue()));
    }
}

void Enemy::UpdateHealth() {
    health->Initialize(engine::RoundToInt(_healthModifiersController->GetValue()));
}

engine::Ref<IHasDamage> Enemy::DamagingWeapon() const {
    // Empty when the weapon does not implement IHasDamage, so callers have to test the result.
    return Weapon().As<IHasDamage>();
}

void Enemy::SetOff(engine::Vec3 target, bool isAttackAllowed) {
    movable->SetTargetPosition(target);
    unitBehaviour->SetAttackAllowed(isAttackAllowed);
    // Leaving Disabled lets UpdateState act again, and its next call may replace Idle with Move or
    // Attack. The target and the permission are set first, so that it decides by the new ones.
    unitBehaviour->SetState(UnitState::Idle);
    health->SetHealthLocked(false);
}

void Enemy::Reset() {
    _damagePredictor.Reset();
    _attackTarget.reset();
    unitBehaviour->SetAttackAllowed(false);
    unitBehaviour->SetState(UnitState::Disabled);
    health->SetHealthLocked(true);
    _unitTag.clear();
    Weapon()->Reset();
    effectsContainer->Clear();
}

void Enemy::Death() {
    // Comes before Reset, which goes to Disabled, a state that starts no death animation of its
    // own.
    unitBehaviour->SetState(UnitState::Death);
    health->Hide();
    Reset();
    // Reset has already cleared the unit tag and the attack target, so listeners cannot read them.
    // The wave number has to survive until here because SummonOnDeath copies it to the children.
    DeathAction.RaiseGuarded(this);
    _experience = 0;
    _waveNumber = -1;
    Start(FallAndReturn());
}

engine::Routine Enemy::FallAndReturn() {
    // The object goes back to the pool only after the animation, so it is not reused while it is
    // still falling.
    co_await deathAnimator->DeathAnimationRoutine();
    ReturnToPool();
}

}  // namespace battlefield
