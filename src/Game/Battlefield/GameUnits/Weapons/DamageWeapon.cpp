/*
 * Keeps the provider, point, tag and damage that a hit needs, and passes them on when the weapon
 * strikes.
 */
#include "Game/Battlefield/GameUnits/Weapons/DamageWeapon.h"

#include "Engine/Core/Checked.h"
#include "Game/Battlefield/Damage/DamageProvider.h"
#include "Game/Battlefield/Damage/TargetTagConstants.h"

namespace battlefield {

void DamageWeapon::SetDamageProvider(std::shared_ptr<IDamageProvider> damageProvider) {
    // A null pointer doesn't count as the first provider, so a later call can still supply one.
    if (!_damageProvider) {
        _damageProvider = std::move(damageProvider);
    }
}

void DamageWeapon::SetTarget(engine::Vec3 position, std::string targetTag) {
    _targetPosition = position;
    _targetTag = std::move(targetTag);
}

void DamageWeapon::HitTarget(float radius) const {
    // Covers the provider and the point, both dereferenced below; an unaimed weapon does nothing.
    if (IsAimed()) {
        _damageProvider->MakeDamage(*_targetPosition, radius, _damage, DamageType::Default, _targetTag,
                                    TargetTagConstants::CastleLayerMask());
    }
}

}  // namespace battlefield
