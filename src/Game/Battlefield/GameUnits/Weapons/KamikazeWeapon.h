#pragma once

#include <vector>

#include "Game/Battlefield/GameUnits/Weapons/DamageWeapon.h"

namespace battlefield {

class Health;
class KamikazeWeaponConfig;
class SwitchableComponent;

/// Hits the castle once and destroys its own unit.
class KamikazeWeapon final : public DamageWeapon {
public:
    void UpdateState() override;
    void Reset() override;
    const WeaponConfig& GetConfig() const override;
    bool CanAttack() const override { return IsAimed(); }

private:
    void Attack();

    engine::Ref<Health> weaponOwner;
    engine::Ref<KamikazeWeaponConfig> weaponConfig;
    std::vector<engine::OptionalRef<SwitchableComponent>> componentsToDisable;  // before the blast
    engine::Event<> exploded;                                                   // for the look of it

    ENGINE_FIELDS(KamikazeWeapon, weaponOwner, weaponConfig, componentsToDisable, exploded)
};

}  // namespace battlefield
