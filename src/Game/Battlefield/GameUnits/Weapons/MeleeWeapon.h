#pragma once

#include "Game/Battlefield/Effects/VfxEffectVariant.h"
#include "Game/Battlefield/GameUnits/Weapons/DamageWeapon.h"

namespace battlefield {

class SwardWeaponConfig;

/// Strikes the castle once each cooldown. A unit that is driven off in mid-strike loses that blow.
class MeleeWeapon final : public DamageWeapon {
public:
    void UpdateState() override;
    void Reset() override;
    const WeaponConfig& GetConfig() const override;
    bool CanAttack() const override;

private:
    engine::Routine Strike();
    void ShowHit() const;

    engine::Ref<SwardWeaponConfig> weaponConfig;
    VfxEffectVariant hitVFXVariant = VfxEffectVariant::DefaultEnemyAttack;
    engine::Ref<engine::Transform> hitVFXParent;
    float _attackElapsedTimeSeconds = 0;
    engine::RoutineHandle _attackRoutine;

    ENGINE_FIELDS(MeleeWeapon, weaponConfig, hitVFXVariant, hitVFXParent)
};

}  // namespace battlefield
