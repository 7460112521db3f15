#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Game/Battlefield/GameUnits/Weapons/Weapon.h"

namespace battlefield {

class IDamageProvider;

/// The settings that an enemy gives to a weapon that deals damage.
class IHasDamage {
public:
    virtual ~IHasDamage() = default;

    virtual void SetDamageProvider(std::shared_ptr<IDamageProvider> damageProvider) = 0;
    virtual void SetTarget(engine::Vec3 position, std::string targetTag) = 0;
    virtual void SetDamage(int damage) = 0;
};

/// The base of the weapons that hit a point of the castle.
class DamageWeapon : public Weapon, public IHasDamage {
public:
    /// Only the first provider is kept.
    void SetDamageProvider(std::shared_ptr<IDamageProvider> damageProvider) final;
    void SetTarget(engine::Vec3 position, std::string targetTag) final;
    void SetDamage(int damage) final { _damage = damage; }

protected:
    bool IsAimed() const { return _damageProvider && _targetPosition && !_targetTag.empty(); }
    void ClearTarget() { _targetPosition.reset(); }
    void HitTarget(float radius) const;

private:
    std::shared_ptr<IDamageProvider> _damageProvider;
    int _damage = 0;
    std::optional<engine::Vec3> _targetPosition;
    std::string _targetTag;
};

}  // namespace battlefield
