/*
 * Picks out the unit's effects that match the given spawn place and launches them all into the
 * same container.
 */
#include "Game/Battlefield/GameUnits/Components/SpawnEffectLauncher.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Battlefield/Effects/EffectsContainer.h"

namespace battlefield {

ENGINE_REGISTER(SpawnEffectLauncher)

void SpawnEffectLauncher::LaunchEffects(SpawnPlaceType spawnPlace) {
    for (const engine::Ref<SpawnEffectComponentBase>& effect : effects) {
        // The guard is around each effect, not around the whole loop.
        engine::Guarded([&] {
            if (effect->GetSpawnPlace() == spawnPlace) {
                effect->LaunchEffect(*effectsContainer);
            }
        });
    }
}

}  // namespace battlefield
