/*
 * Deals the log's damage in two stages. `ApplyFallDamage` hits at once everyone the collider
 * holds, while `Launch` starts periodic effects for the enemies that `Admit` lets through, until
 * `Stop`. Hits of both stages are reported through the spell view. `Setup` must come first in each
 * cast, as it supplies the numbers and forgets whom the previous log touched.
 */
#include "Game/Casting/AutoTower/Spells/SpikyLog/SpikyLogDamageMaker.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/Damage/DamageProvider.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Casting/AutoTower/Spells/SpikyLog/SpikyLogSpellView.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace casting {

using battlefield::DamageType;

ENGINE_REGISTER(SpikyLogDamageMaker)

void SpikyLogDamageMaker::Setup(float fallDamage, float dotDamage, float dotCooldown, float maxDamageRange,
                                engine::Vec3 spawnPosition,
                                std::shared_ptr<battlefield::IDamageProvider> damageProvider,
                                std::span<const battlefield::EnemyVariant> excludeEnemies) {
    _fallDamage = fallDamage;
    _dotDamage = dotDamage;
    _dotCooldown = dotCooldown;
    _maxDamageRange = maxDamageRange;
    _spawnPosition = spawnPosition;
    _damageProvider = std::move(damageProvider);
    // Copied into a set, so the caller's span need not outlive this call.
    _excludeEnemies = {excludeEnemies.begin(), excludeEnemies.end()};
    // Without this, an enemy touched in an earlier cast would count as a repeat on its first hit
    // in this one.
    _touchedEnemies.clear();
}

void SpikyLogDamageMaker::ApplyFallDamage() {
    // The list is completed before anyone is hit, so damage that alters `AffectedObjects` can't
    // disturb the walk over it.
    EnemyList enemies;
    for (const auto& container : spikyLogCollider->AffectedObjects) {
        if (container) {
            enemies.push_back(container->GetEnemy());
        }
    }
    if (enemies.empty()) {
        return;
    }
    // Rounded up, so any positive fraction still counts: 10.2 deals 11.
    const int damage = engine::CeilToInt(_fallDamage);
    for (const engine::Ref<battlefield::Enemy>& enemy : enemies) {
        enemy->Health()->ApplyDamage(damage, DamageType::Physical);
    }
    spellView->FireHit({std::move(enemies), spikyLogCollider->GetTransform(), static_cast<float>(damage),
                        DamageType::Physical});
}

void SpikyLogDamageMaker::Launch() {
    if (HasEffects()) {
        common::Logger::LogError(this, "The damage effects list is not empty.");
    }
    LaunchOn(*spikyLogCollider);
}

// An excluded kind of enemy yields a miss and no effect. For the others it is the log's own
// distance from its spawn point that counts, not the enemy's; with a range of 35, a log 34.9 away
// still takes on enemies and one at 35 does not.
bool SpikyLogDamageMaker::Admit(Container container) {
    if (_excludeEnemies.contains(
            container.Cast<battlefield::EnemyEffectsContainer>()->GetEnemy()->Variant())) {
        spellView->FireMiss(container->GetTransform().Position());
        return false;
    }
    return glm::distance(GetPosition(), _spawnPosition) < _maxDamageRange;
}

std::shared_ptr<battlefield::PeriodDamageEffect> SpikyLogDamageMaker::CreateEffect(
    engine::Vec3 position) const {
    // The damage is worked out once, for the position given, and the effect repeats it every
    // `_dotCooldown`.
    return std::make_shared<battlefield::PeriodDamageEffect>(
        EndlessDamageDuration, _damageProvider->CalculateDamage(position, _dotDamage), _dotCooldown,
        DamageType::Physical, _deniedModules);
}

void SpikyLogDamageMaker::OnEffectHit(engine::Ref<battlefield::DamageEffect> effect, int damage,
                                      DamageType damageType, const battlefield::DeniedModules& denied) {
    const Container container = effect->GetContainer();
    // `insert` reports false for a container already in the set. An enemy's first hit thus keeps
    // the effect's own `denied` list, and later ones get the stricter list. A null container is
    // neither recorded nor taken for a repeat.
    const bool isRepeat = container && !_touchedEnemies.insert(container).second;
    spellView->OnEffectHit(effect, damage, damageType, isRepeat ? _deniedStunAndDisplacementModules : denied);
}

}  // namespace casting
