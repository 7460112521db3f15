/*
 * Hands loot on, a list one piece at a time by default, or from the list spawner to each of its
 * spawners in order.
 */
#include "Game/Battlefield/Loot/LootSpawner.h"

#include "Engine/Assets/Register.h"

namespace battlefield {

ENGINE_REGISTER(LootSpawnerList)

void LootSpawner::Spawn(const std::vector<Loot>& loots, const engine::Transform& spawnPoint) {
    for (const Loot& loot : loots) {
        Spawn(loot, spawnPoint);
    }
}

void LootSpawnerList::Spawn(const Loot& loot, const engine::Transform& spawnPoint) {
    for (const engine::Ref<LootSpawner>& spawner : spawners) {
        spawner->Spawn(loot, spawnPoint);
    }
}

void LootSpawnerList::Spawn(const std::vector<Loot>& loots, const engine::Transform& spawnPoint) {
    for (const engine::Ref<LootSpawner>& spawner : spawners) {
        // Passed as a whole list, so that a spawner with its own list version still gets to use
        // it.
        spawner->Spawn(loots, spawnPoint);
    }
}

}  // namespace battlefield
