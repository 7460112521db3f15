#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Layers.h"
#include "Game/Battlefield/Damage/DamageType.h"

namespace engine {
class Collider;
}

namespace battlefield {

class DistanceDamageConfig;
class Health;

/// Deals area hits.
class IDamageProvider {
public:
    virtual ~IDamageProvider() = default;

    /// Hits the living targets in the sphere and returns their colliders. The next call reuses the list.
    virtual const std::vector<engine::Ref<engine::Collider>>& MakeDamage(
        engine::Vec3 center, float radius, int damage, DamageType damageType, std::string_view targetTag,
        engine::LayerMask layerMask, std::span<const engine::Ref<Health>> excludes = {}) = 0;

    /// What a hit of `damage` would deal at that point.
    virtual int CalculateDamage(engine::Vec3 targetCenter, float damage) const = 0;
};

/// Deals the same damage anywhere. It sees only the nearest `maxDetectedTargets` colliders of a sphere.
class RangeDamageProvider : public IDamageProvider {
public:
    explicit RangeDamageProvider(int maxDetectedTargets);

    const std::vector<engine::Ref<engine::Collider>>& MakeDamage(
        engine::Vec3 center, float radius, int damage, DamageType damageType, std::string_view targetTag,
        engine::LayerMask layerMask, std::span<const engine::Ref<Health>> excludes = {}) final;
    int CalculateDamage(engine::Vec3 targetCenter, float damage) const override;

private:
    std::vector<engine::Ref<engine::Collider>> _hitColliders;
    std::vector<engine::Ref<engine::Collider>> _damaged;
};

/// Scales a hit by how far up the field from the tower its centre lies.
class DistanceDamageProvider final : public RangeDamageProvider {
public:
    DistanceDamageProvider(int maxDetectedTargets, engine::Vec3 towerPosition,
                           engine::Ref<DistanceDamageConfig> config);

    int CalculateDamage(engine::Vec3 targetCenter, float damage) const override;

private:
    engine::Vec3 _towerPosition;
    engine::Ref<DistanceDamageConfig> _config;
};

}  // namespace battlefield
