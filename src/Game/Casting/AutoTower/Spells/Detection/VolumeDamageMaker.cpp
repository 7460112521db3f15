/*
 * Keeps at most one periodic damage effect per container, in a map that ties the unit to its
 * effect. Entering adds one, while leaving, being cleared or the stop of the volume ends and
 * erases it.
 */
#include "Game/Casting/AutoTower/Spells/Detection/VolumeDamageMaker.h"

#include "Engine/Core/Log.h"

namespace casting {

void VolumeDamageMaker::OnEntered(Container container) {
    if (!_isLaunched || !container || !Admit(container)) {
        return;
    }
    // A repeated entry keeps an effect that still runs; an ended one gives way to a new one.
    if (const auto running = _damageEffects.ValueOr(container); running && !running->IsEnded()) {
        return;
    }
    const auto effect = CreateEffect(container->GetTransform().Position());
    effect->HitAction.Subscribe(this, &VolumeDamageMaker::OnEffectHit);
    if (container->TryApplyEffect(effect)) {
        // Drops the ended effect of an earlier entry, so cleared is not subscribed twice; a
        // refused effect leaves the map as it was.
        Remove(container);
        container->cleared.Subscribe(this, &VolumeDamageMaker::OnCleared);
        _damageEffects.Add(container, effect);
    }
}

void VolumeDamageMaker::OnExited(Container container) {
    engine::Guarded([&] {
        if (!container) {
            throw engine::ArgumentNullError("effectsContainer");
        }
        Remove(container);
    });
}

void VolumeDamageMaker::Remove(Container container) {
    const auto effect = _damageEffects.ValueOr(container);
    if (!effect) {
        return;
    }
    effect->ForceEnd();
    effect->HitAction.Unsubscribe(this);
    if (container) {
        container->cleared.Unsubscribe(this);
    }
    _damageEffects.Remove(container);
}

void VolumeDamageMaker::RemoveAll() {
    for (const Container& container : _damageEffects.Keys()) {
        Remove(container);
    }
}

}  // namespace casting
