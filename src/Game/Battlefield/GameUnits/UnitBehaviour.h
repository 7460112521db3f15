#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Scene/Component.h"

namespace battlefield {

enum class UnitState { Disabled = 0, Idle = 1, Move = 2, Attack = 3, GetDamage = 4, Death = 5, Pushing = 6 };
ENGINE_ENUM(UnitState, Disabled, Idle, Move, Attack, GetDamage, Death, Pushing)

/// A unit's state machine.
class UnitBehaviour : public engine::Component {
public:
    virtual UnitState GetCurrentState() const = 0;
    virtual void SetState(UnitState state) = 0;
    /// True in every state but `Disabled` and `Death`.
    virtual bool IsAlive() const = 0;
    /// Chooses the next state. The enemy holder calls it ten times a second.
    virtual void UpdateState() = 0;
    /// Takes effect at the next `UpdateState`.
    virtual void SetAttackAllowed(bool isAllowed) = 0;
    /// 0 freezes the animation and 1 plays it at its own speed.
    virtual void SetSlowedAnimation(float modifier01) = 0;
};

}  // namespace battlefield
