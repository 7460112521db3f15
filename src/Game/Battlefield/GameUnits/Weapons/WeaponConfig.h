#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/Battlefield/GameUnits/EnemyVariant.h"

namespace battlefield {

/// The reach and timing of an enemy's weapon.
class WeaponConfig : public engine::Asset {
public:
    float attackDistance = 1;      // must exceed the agent's radius plus what it walks between two ticks
    float attackDelaySeconds = 0;  // before the first attack of a life

    ENGINE_FIELDS(WeaponConfig, attackDistance, attackDelaySeconds)
};

class SwardWeaponConfig final : public WeaponConfig {
public:
    float cooldownSeconds = 1;  // from blow to blow

    ENGINE_FIELDS(SwardWeaponConfig, cooldownSeconds)
};

class KamikazeWeaponConfig final : public WeaponConfig {};

class SummonWeaponConfig final : public WeaponConfig {
public:
    EnemyVariant enemyVariant = EnemyVariant::Undefined;
    float cooldownSeconds = 1;
    float delaySpawnAnimationTimeSeconds = 0.1f;  // from the gesture to the new enemy
    float delayStartAttackSeconds = 0.1f;         // each time the unit comes to a stand

    ENGINE_FIELDS(SummonWeaponConfig, enemyVariant, cooldownSeconds, delaySpawnAnimationTimeSeconds,
                  delayStartAttackSeconds)
};

}  // namespace battlefield
