#pragma once

#include <memory>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"

namespace battlefield {
class AbstractPushingObject;
class PeriodDamageEffect;
}  // namespace battlefield

namespace casting {

class WindSpellAffectedContainer;
class WindSpellView;

/// Holds the units in the wind's cone in their pushed state, and hurts them periodically.
/// The hit on entry is not a hit of the spell: it runs no modules.
class WindDamageMaker final : public engine::Component {
public:
    void Launch(float damage, float damageCooldown);
    /// Lets everyone go, and empties the cone's set.
    void Stop();

private:
    using Unit = engine::Ref<battlefield::AbstractPushingObject>;

    void OnEntered(Unit unit);
    void OnExited(Unit unit);
    void AddEffect(Unit unit);
    void RemoveEffect(Unit unit);

    engine::Ref<WindSpellAffectedContainer> affectedContainer;
    engine::Ref<WindSpellView> windSpellView;
    engine::OrderedMap<Unit, std::shared_ptr<battlefield::PeriodDamageEffect>> _damageEffects;
    float _damage = 0;
    float _damageCooldown = 0;

    ENGINE_FIELDS(WindDamageMaker, affectedContainer, windSpellView)
};

}  // namespace casting
