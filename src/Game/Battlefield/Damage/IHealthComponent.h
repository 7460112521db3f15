#pragma once

#include "Game/Battlefield/Damage/DamageType.h"

namespace battlefield {

/// What an area hit looks for on a collider.
class IHealthComponent {
public:
    virtual ~IHealthComponent() = default;

    virtual bool IsAlive() const = 0;
    virtual void ApplyDamage(int damage, DamageType damageType) = 0;
};

}  // namespace battlefield
