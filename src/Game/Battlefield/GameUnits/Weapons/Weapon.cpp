/*
 * Holds the start delay shared by the weapons and the choice of a unit's weapon.
 */
#include "Game/Battlefield/GameUnits/Weapons/Weapon.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Game/Battlefield/GameUnits/Weapons/WeaponConfig.h"
#include "Game/Boot/RemoteConfigs/AppSettingsConfig.h"

namespace battlefield {

ENGINE_REGISTER(WeaponProvider)

bool Weapon::PassStartDelay() {
    // Tested before this frame is added, so a delay of 0 passes on the first call. With a delay of
    // 0.5 s and frames of 0.25 s, two calls return false and the third returns true.
    if (_delayElapsedTimeSeconds >= GetConfig().attackDelaySeconds) {
        return true;
    }
    _delayElapsedTimeSeconds += engine::Time::Delta();
    return false;
}

engine::Ref<Weapon> WeaponProvider::GetWeapon() {
    if (customWeapon) {
        return customWeapon;
    }
    // The setting is read only while no choice is stored, so a later change to it does not swap
    // the weapon of this unit.
    if (!_currentWeapon) {
        const bool useKamikaze = boot::AppSettingsConfig::GetBool(boot::AppSettingsKey::UseKamikazeWeapon);
        _currentWeapon = useKamikaze ? kamikazeWeapon : meleeWeapon;
    }
    return _currentWeapon;
}

}  // namespace battlefield
