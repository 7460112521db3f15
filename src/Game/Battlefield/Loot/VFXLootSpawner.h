#pragma once

#include "Game/Battlefield/Effects/VfxEffectVariant.h"
#include "Game/Battlefield/Loot/LootSpawner.h"

namespace battlefield {

/// Plays an effect at the dead enemy and counts the loot at once.
class VFXLootSpawner final : public LootSpawner {
public:
    void Spawn(const Loot& loot, const engine::Transform& spawnPoint) override;
    void Spawn(const std::vector<Loot>& loots, const engine::Transform& spawnPoint) override;

    VfxEffectVariant GetVFXVariant(const Loot& loot) const;

private:
    bool soloVFX = false;  // shows and counts only the first loot of a list
    VfxEffectVariant softVFX = VfxEffectVariant::SmallCoins;
    VfxEffectVariant hardVFX = VfxEffectVariant::SmallCoins;

    ENGINE_FIELDS(VFXLootSpawner, soloVFX, softVFX, hardVFX)
};

}  // namespace battlefield
