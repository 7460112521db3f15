/*
 * Deals an area hit: MakeDamage asks the virtual CalculateDamage for the amount, then filters the
 * colliders that a sphere query finds and damages the ones that pass. A derived provider changes
 * the amount but not the filtering. Both vectors are members, so repeated hits reuse their
 * storage.
 */
#include "Game/Battlefield/Damage/DamageProvider.h"

#include "Engine/Core/Checked.h"
#include "Engine/Physics/Physics.h"
#include "Game/Battlefield/Damage/DistanceDamageConfig.h"
#include "Game/Battlefield/GameUnits/Health.h"

namespace battlefield {

// A negative limit counts as 0, which leaves no room for any target.
RangeDamageProvider::RangeDamageProvider(int maxDetectedTargets)
    : _hitColliders(std::max(maxDetectedTargets, 0)) {
    _damaged.reserve(_hitColliders.size());
}

const std::vector<engine::Ref<engine::Collider>>& RangeDamageProvider::MakeDamage(
    engine::Vec3 center, float radius, int damage, DamageType damageType, std::string_view targetTag,
    engine::LayerMask layerMask, std::span<const engine::Ref<Health>> excludes) {
    // Worked out once for the centre, so every target of this hit takes the same amount wherever
    // it stands in the sphere.
    const int dealt = CalculateDamage(center, static_cast<float>(damage));
    _damaged.clear();
    for (const auto& collider : engine::Physics::OverlapSphere(center, radius, _hitColliders, layerMask)) {
        if (collider->Owner().Tag() != targetTag) {
            continue;
        }
        const engine::Ref<IHealthComponent> target = collider->Owner().Get<IHealthComponent>();
        // Only a target that is a Health can match the excludes; any other IHealthComponent is
        // never excluded.
        const engine::Ref<Health> health = target.As<Health>();
        const bool isExcluded = health && engine::Contains(excludes, health);
        if (target && !isExcluded && target->IsAlive()) {
            _damaged.push_back(collider);
            target->ApplyDamage(dealt, damageType);
        }
    }
    return _damaged;
}

int RangeDamageProvider::CalculateDamage(engine::Vec3 /*targetCenter*/, float damage) const {
    // Fractions round up, so 10.2 deals 11.
    return engine::CeilToInt(damage);
}

DistanceDamageProvider::DistanceDamageProvider(int maxDetectedTargets, engine::Vec3 towerPosition,
                                               engine::Ref<DistanceDamageConfig> config)
    : RangeDamageProvider(maxDetectedTargets), _towerPosition(towerPosition), _config(config) {}

int DistanceDamageProvider::CalculateDamage(engine::Vec3 targetCenter, float damage) const {
    // Only the z axis counts: a hit far to the side but level with the tower has distance 0.
    return engine::CeilToInt(
        DistanceDamageCalculator::CalculateDamage(targetCenter.z - _towerPosition.z, damage, *_config));
}

}  // namespace battlefield
