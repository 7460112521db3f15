#pragma once

#include "Game/Casting/AutoTower/Spells/Detection/VolumeDamageMaker.h"

namespace battlefield {
class IDamageProvider;
}

namespace casting {

class BeamSpellView;

/// Burns each unit as it enters the beam, and again every period while it stays.
class BeamDamageMaker final : public VolumeDamageMaker {
public:
    /// Throws while effects of an earlier launch remain.
    void Launch(float damage, float damageCooldown,
                std::shared_ptr<battlefield::IDamageProvider> damageProvider);
    void Stop() { StopOn(*beamCollider); }

private:
    std::shared_ptr<battlefield::PeriodDamageEffect> CreateEffect(engine::Vec3 position) const override;
    void OnEffectHit(engine::Ref<battlefield::DamageEffect> effect, int damage,
                     battlefield::DamageType damageType, const battlefield::DeniedModules& denied) override;

    engine::Ref<BeamCollider> beamCollider;
    engine::Ref<BeamSpellView> spellView;
    float _damage = 0;
    float _damageCooldown = 0;
    std::shared_ptr<battlefield::IDamageProvider> _damageProvider;

    ENGINE_FIELDS(BeamDamageMaker, beamCollider, spellView)
};

}  // namespace casting
