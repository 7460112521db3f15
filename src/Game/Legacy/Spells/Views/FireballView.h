#pragma once

#include "Engine/Physics/ContactListener.h"
#include "Game/Casting/AutoTower/Views/SpellView.h"

namespace engine {
class ParticleSystem;
}

namespace legacy {

/// A ball of fire that is held, thrown, and bursts on the first thing it touches that is not a dead enemy.
class FireballView final : public casting::SpellView, public engine::IContactListener {
public:
    /// Shows the ball in hand. Throws while it flies.
    void StartSpellAnimation();
    /// Flies for `destroyAfter` seconds at most.
    engine::Routine StartFlyAnimation(engine::Vec3 direction, float speed, float destroyAfter);
    /// Returns to the pool at once.
    void HideView();

    engine::Event<FireballView&> ExplodeAction;

private:
    void Update() override;
    void OnContactBegin(engine::Ref<engine::Collider> other) override { OnContactStay(other); }
    void OnContactStay(engine::Ref<engine::Collider> other) override;
    static bool IsEnemyDead(const engine::Collider& collider);
    engine::Routine Explode();

    engine::Ref<engine::ParticleSystem> fireball;
    engine::Ref<engine::ParticleSystem> explosion;
    float explosionEffectDuration = 2;  // seconds
    engine::Vec3 _direction;
    float _speed = 0;
    bool _isLaunched = false;
    int _flight = 0;  // tells a flight's timer whether the view has since been thrown again
    engine::RoutineHandle _explosionRoutine;

    ENGINE_FIELDS(FireballView, fireball, explosion, explosionEffectDuration)
};

}  // namespace legacy
