#pragma once

#include "Game/Casting/AutoTower/Spells/Moving/MovingSpellView.h"
#include "Game/Casting/AutoTower/Spells/SpellParams.h"

namespace casting {

class WindDamageMaker;
class WindMovableComponent;
class WindSpellAffectedContainer;
class WindVFX;

/// A cone of wind that hurts the units inside and pushes them up the field, the harder the nearer they are.
class WindSpellView final : public MovingSpellView {
public:
    /// The gust keeps these numbers whatever bonuses come during its life.
    void Setup(int damage, const WindSpellParams& params);

    /// A failure is logged, and stops the gust.
    engine::Routine Show() override;
    engine::Routine Hide() override;
    /// Goes to where the target is now.
    engine::Routine MoveToTarget(engine::Ref<ITarget> target, float lifeTimeLeft) override;
    engine::Routine MoveToPosition(engine::Vec3 position, float lifeTimeLeft) override;

    void StopView();
    /// One frame's push.
    void WindEmissionTick();

private:
    engine::Routine Blow();

    engine::Ref<WindVFX> vfx;
    engine::Ref<WindMovableComponent> movableComponent;
    engine::Ref<WindDamageMaker> windDamageMaker;
    engine::Ref<WindSpellAffectedContainer> affectedContainer;
    engine::Vec3 _pushDirection = engine::Forward;
    int _damage = 0;
    WindSpellParams _params;
    engine::RoutineHandle _pushRoutine;

    ENGINE_FIELDS(WindSpellView, vfx, movableComponent, windDamageMaker, affectedContainer)
};

}  // namespace casting
