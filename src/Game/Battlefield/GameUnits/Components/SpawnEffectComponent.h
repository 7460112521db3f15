/*
 * Describes one speed effect by its fields: the place that triggers it, how strong it is, how long
 * it lasts and how it looks.
 */
#pragma once

#include "Game/Battlefield/Effects/VfxEffectVariant.h"
#include "Game/Battlefield/GameUnits/Components/SpawnEffectLauncher.h"

namespace battlefield {

/// Makes a unit run for its first seconds.
class SpawnEffectComponent final : public SpawnEffectComponentBase {
public:
    SpawnPlaceType GetSpawnPlace() const override { return spawnPlace; }
    void LaunchEffect(EffectsContainer& container) override;

private:
    // Compared for equality by the launcher, so an effect left at this default does not start for
    // a forest or a summon.
    SpawnPlaceType spawnPlace = SpawnPlaceType::Undefined;
    float speedDuration = 3;
    float speedModifier = 2;
    VfxEffectVariant vfxVariant = VfxEffectVariant::SpeedUpSpawn;

    ENGINE_FIELDS(SpawnEffectComponent, spawnPlace, speedDuration, speedModifier, vfxVariant)
};

}  // namespace battlefield
