/*
 * Leaves looks, contacts and flight to its linked parts and keeps just the numbers of the current
 * cast, a damage and a speed. The collider reports a container, ApplyDamageEffect gives it an
 * effect, and the effect calls back when it hits.
 */
#pragma once

#include "Game/Casting/AutoTower/Spells/Moving/MovingSpellView.h"

namespace battlefield {
class DistanceDamageConfig;
class EffectsContainer;
}  // namespace battlefield

namespace engine {
class ParticleSystem;
}

namespace casting {

class KatanaCollider;
class KatanaMovableComponent;
class KatanaShaderController;

/// The flying blade. It cuts a unit once for each contact, the harder the nearer it is to the mage.
class KatanaSpellView final : public MovingSpellView {
public:
    // Called for every cast before Show; a pooled view would otherwise keep the numbers of its
    // last one.
    void Setup(int damage, float speed);

    engine::Routine Show() override;
    engine::Routine Hide() override;
    engine::Routine MoveToTarget(engine::Ref<ITarget> target, float lifeTimeLeft) override;
    engine::Routine MoveToPosition(engine::Vec3 position, float lifeTimeLeft) override;

    // Works out the damage from where the blade is at the moment of the call.
    void ApplyDamageEffect(battlefield::EffectsContainer& container);

private:
    void OnNewEnter(engine::Ref<battlefield::EffectsContainer> container) { ApplyDamageEffect(*container); }
    void OnInstantDamageEffectHit(engine::Ref<battlefield::DamageEffect> effect, int damage,
                                  battlefield::DamageType damageType, const std::vector<ModuleType>& denied);

    engine::Ref<KatanaShaderController> shaderController;
    engine::Ref<KatanaCollider> katanaCollider;
    engine::Ref<KatanaMovableComponent> movableComponent;
    engine::Ref<engine::ParticleSystem> mainParticle;
    engine::Ref<battlefield::DistanceDamageConfig> damageConfig;
    // The damage before the change by distance, which is worked out anew for each contact.
    int _damage = 0;
    float _speed = 0;

    ENGINE_FIELDS(KatanaSpellView, shaderController, katanaCollider, movableComponent, mainParticle,
                  damageConfig)
};

}  // namespace casting
