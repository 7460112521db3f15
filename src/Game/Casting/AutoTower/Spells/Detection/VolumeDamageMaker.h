#pragma once

#include <memory>

#include "Engine/Core/OrderedMap.h"
#include "Game/Battlefield/Effects/PeriodDamageEffect.h"
#include "Game/Casting/AutoTower/Spells/Detection/DetectColliders.h"

namespace casting {

/// Seconds. It outlasts any cast, which ends the damage by force.
inline constexpr float EndlessDamageDuration = 999;

/// The base of what hurts the units inside a volume: it runs one periodic effect on each until the unit
/// leaves or dies, or the volume stops.
class VolumeDamageMaker : public engine::Component {
protected:
    using Container = engine::Ref<battlefield::EffectsContainer>;

    /// Takes on the units that are inside, and from now on those that enter.
    template <class T>
    void LaunchOn(DetectColliderWithList<T>& volume) {
        volume.componentEntered.Subscribe(this, &VolumeDamageMaker::OnEntered);
        volume.componentExited.Subscribe(this, &VolumeDamageMaker::OnExited);
        _isLaunched = true;
        for (const engine::Ref<T>& container : volume.AffectedObjects) {
            OnEntered(container);
        }
    }

    /// Ends every effect and empties the volume's list.
    template <class T>
    void StopOn(DetectColliderWithList<T>& volume) {
        _isLaunched = false;
        RemoveAll();
        volume.componentEntered.Unsubscribe(this);
        volume.componentExited.Unsubscribe(this);
        volume.AffectedObjects.clear();
    }

    bool HasEffects() const { return !_damageEffects.empty(); }

    /// Whether a unit that has entered is to be hurt.
    virtual bool Admit(Container /*container*/) { return true; }
    virtual std::shared_ptr<battlefield::PeriodDamageEffect> CreateEffect(engine::Vec3 position) const = 0;
    virtual void OnEffectHit(engine::Ref<battlefield::DamageEffect> effect, int damage,
                             battlefield::DamageType damageType,
                             const battlefield::DeniedModules& denied) = 0;

private:
    void OnEntered(Container container);
    void OnExited(Container container);
    void OnCleared(Container container) { OnExited(container); }
    void Remove(Container container);
    void RemoveAll();

    engine::OrderedMap<Container, std::shared_ptr<battlefield::PeriodDamageEffect>> _damageEffects;
    bool _isLaunched = false;
};

}  // namespace casting
