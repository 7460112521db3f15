/*
 * Takes a fireball from the hand through flight and explosion back to the pool. StartFlyAnimation
 * sets the course and Update moves the ball along it, until a contact or the flight's timer starts
 * Explode, which ends in HideView. All of them go by `_isLaunched`.
 */
#include "Game/Legacy/Spells/Views/FireballView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Transform.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Casting/AutoTower/Views/SpellViewSizeController.h"

namespace legacy {

ENGINE_REGISTER(FireballView)

void FireballView::StartSpellAnimation() {
    if (_isLaunched) {
        throw engine::InvalidOperationError("The fireball is already in flight.");
    }
    fireball->Owner().SetActive(true);
    fireball->Play();
}

engine::Routine FireballView::StartFlyAnimation(engine::Vec3 direction, float speed, float destroyAfter) {
    // If flight 1 bursts early and the view is thrown again as flight 2, the first timer finds 1
    // against 2 and leaves the new flight alone.
    const int flight = ++_flight;
    _direction = direction;
    _speed = speed;
    _isLaunched = true;
    fireball->Owner().SetActive(true);
    co_await engine::Seconds(destroyAfter);
    if (_isLaunched && flight == _flight) {
        _explosionRoutine = Start(Explode());
        co_await _explosionRoutine;
    }
}

void FireballView::HideView() {
    _explosionRoutine.Stop();
    _isLaunched = false;
    fireball->Owner().SetActive(false);
    ReturnToPool();
}

void FireballView::Update() {
    if (_isLaunched) {
        GetTransform().LookAlong(_direction);
        GetTransform().Translate(_direction * _speed * engine::Time::Delta());
    }
}

// A contact that began in hand was ignored then, and counts here once the ball flies.
void FireballView::OnContactStay(engine::Ref<engine::Collider> other) {
    if (_isLaunched && !IsEnemyDead(*other)) {
        _explosionRoutine = Start(Explode());
    }
}

bool FireballView::IsEnemyDead(const engine::Collider& collider) {
    const auto enemy = collider.Owner().Get<battlefield::Enemy>();
    return enemy && !enemy->IsAlive();
}

engine::Routine FireballView::Explode() {
    // Cleared first, so that later contacts and the timer start no second explosion.
    _isLaunched = false;
    explosion->Owner().SetActive(true);
    explosion->Play();
    fireball->Owner().SetActive(false);
    ExplodeAction.Raise(*this);
    co_await engine::Seconds(explosionEffectDuration);
    explosion->Owner().SetActive(false);
    HideView();
}

}  // namespace legacy
