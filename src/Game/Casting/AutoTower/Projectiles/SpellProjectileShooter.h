#pragma once

#include <memory>

#include "Game/Casting/AutoTower/Spells/SpellBase.h"

namespace battlefield {
class DistanceDamageConfig;
class IDamageProvider;
}  // namespace battlefield

namespace casting {

class SpellView;
class SpellViewProvider;
class TowerView;

/// Fireball, Magic Bolt and Ice Bolt: a projectile from the mage's staff, each of whose hits is a spell hit.
class SpellProjectileShooter final : public TargetSpell {
public:
    SpellProjectileShooter(engine::Ref<TowerView> towerView, engine::Ref<SpellViewProvider> spellViewProvider,
                           engine::Ref<SpellConfig> spellConfig,
                           engine::Ref<battlefield::DistanceDamageConfig> damageConfig,
                           SpellProjectileParams spellParams);

    SpellProjectileParams& GetParams() override { return _spellParams; }

    /// Ends with the projectile's whole flight.
    engine::Routine Cast(engine::Ref<ITarget> toTarget) override;

private:
    void OnProjectileHit(SpellView& view, const HitInfo& hit);

    engine::Ref<TowerView> _towerView;
    engine::Ref<SpellViewProvider> _spellViewProvider;
    SpellProjectileParams _spellParams;
    engine::Vec3 _castFrom;
    std::shared_ptr<battlefield::IDamageProvider> _damageProvider;
};

}  // namespace casting
