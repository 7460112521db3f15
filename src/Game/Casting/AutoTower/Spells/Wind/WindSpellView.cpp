/*
 * Runs a gust by joining its particles, movement, damage and push. Setup has to come before Show,
 * which sizes the cone, launches the damage and starts the push loop. MoveToPosition then carries
 * the gust along while that loop pushes the units in the container, until StopView ends it all.
 */
#include "Game/Casting/AutoTower/Spells/Wind/WindSpellView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Casting/AutoTower/Spells/Wind/WindDamageMaker.h"
#include "Game/Casting/AutoTower/Spells/Wind/WindMovableComponent.h"
#include "Game/Casting/AutoTower/Spells/Wind/WindSpellAffectedContainer.h"
#include "Game/Casting/AutoTower/Spells/Wind/WindVFX.h"

namespace casting {

ENGINE_REGISTER(WindSpellView)

void WindSpellView::Setup(int damage, const WindSpellParams& params) {
    _damage = damage;
    _params = params;
}

engine::Routine WindSpellView::Show() {
    const bool isShown = engine::Guarded([this] {
        // A loop left from an earlier showing would push the units twice per frame.
        _pushRoutine.Stop();
        vfx->Initialize(_params.pushZoneDistance, _params.pushZoneWidth);
        vfx->StartWindEmission();
        windDamageMaker->Launch(static_cast<float>(_damage), _params.damageCooldown);
        _pushRoutine = Start(Blow());
    });
    if (!isShown) {
        // A failure may come halfway, so whatever had already started is stopped here.
        StopView();
    }
    co_return;
}

engine::Routine WindSpellView::Hide() {
    StopView();
    co_return;
}

engine::Routine WindSpellView::MoveToTarget(engine::Ref<ITarget> target, float lifeTimeLeft) {
    return MoveToPosition(target->GetPosition(), lifeTimeLeft);
}

engine::Routine WindSpellView::MoveToPosition(engine::Vec3 position, float lifeTimeLeft) {
    // The countdown to the fade starts together with the move, as both share the same life time.
    vfx->DieDownWithin(lifeTimeLeft);
    return movableComponent->MoveToPosition(position, _params.speed, _params.maxMoveSpeed,
                                            _params.maxMoveSpeedDistance, lifeTimeLeft);
}

void WindSpellView::StopView() {
    vfx->PauseWindEmission();
    // The push loop ends before the damage maker lets the units go.
    _pushRoutine.Stop();
    windDamageMaker->Stop();
}

void WindSpellView::WindEmissionTick() {
    for (const auto& unit : affectedContainer->AffectedObjects()) {
        const float distance = glm::distance(GetTransform().Position(), unit->GetTransform().Position());
        // Strength falls in a straight line from 1 at the gust's origin to 0 at the zone's end: in
        // a zone of 10, a unit at 5 gets 0.5, and so half of distancePerSecond.
        const float strength = engine::InverseLerp(_params.pushZoneDistance, 0, distance);
        unit->PushMe(_params.distancePerSecond * strength, _pushDirection);
    }
}

engine::Routine WindSpellView::Blow() {
    // The loop has no end of its own; it runs until _pushRoutine is stopped.
    for (;;) {
        WindEmissionTick();
        co_await engine::NextFrame{};
    }
}

}  // namespace casting
