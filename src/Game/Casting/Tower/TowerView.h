#pragma once

#include "Engine/Scene/Component.h"

namespace casting {

/// The mage as the spells see him.
class TowerView : public engine::Component {
public:
    /// Plays an attack, and ends at the moment the spell is to leave.
    virtual engine::Routine Attack() = 0;
    virtual engine::Ref<engine::Transform> GetProjectileSpawnPoint() const = 0;
};

}  // namespace casting
