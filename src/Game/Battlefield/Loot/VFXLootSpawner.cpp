/*
 * Plays a one-time effect where the enemy died and credits the loot in the same call, with no view
 * to wait for. Which effect is played depends on the currency.
 */
#include "Game/Battlefield/Loot/VFXLootSpawner.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/Effects/EffectProvider.h"
#include "Game/Battlefield/Effects/HitsVFX.h"
#include "Game/Battlefield/Loot/LootCounter.h"
#include "Game/Boot/Initializations/CoreGameContext.h"

namespace battlefield {

ENGINE_REGISTER(VFXLootSpawner)

void VFXLootSpawner::Spawn(const Loot& loot, const engine::Transform& spawnPoint) {
    engine::Guarded([&] {
        const engine::Ref<boot::CoreGameContext> context = boot::CoreGameContext::Instance();
        context->EffectProvider()
            ->CreateOrGet<HitsVFX>(GetVFXVariant(loot))
            ->PlayOnceAt(spawnPoint.Position());
        // Comes after the effect, so loot whose effect throws is not counted.
        context->LootCounter()->CollectLoot(loot);
    });
}

void VFXLootSpawner::Spawn(const std::vector<Loot>& loots, const engine::Transform& spawnPoint) {
    if (soloVFX && !loots.empty()) {
        Spawn(loots.front(), spawnPoint);
    } else {
        // Named by its class to reach the base version, which calls the single Spawn above for
        // each loot. An unqualified call would come straight back here.
        LootSpawner::Spawn(loots, spawnPoint);
    }
}

VfxEffectVariant VFXLootSpawner::GetVFXVariant(const Loot& loot) const {
    switch (loot.CurrencyType) {
        case boot::CurrencyType::Soft:
            return softVFX;
        case boot::CurrencyType::Hard:
            return hardVFX;
    }
    // A currency without a case still gets an effect and is counted, whereas UILootSpawner throws
    // for it.
    return VfxEffectVariant::SmallCoins;
}

}  // namespace battlefield
