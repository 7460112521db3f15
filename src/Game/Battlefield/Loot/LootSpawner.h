#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/Loot/Loot.h"

namespace battlefield {

/// Shows dropped loot and sees to it that it is counted. Loot that meets an error is logged and lost.
class LootSpawner : public engine::Component {
public:
    virtual void Spawn(const Loot& loot, const engine::Transform& spawnPoint) = 0;

    /// Each in turn, unless overridden.
    virtual void Spawn(const std::vector<Loot>& loots, const engine::Transform& spawnPoint);
};

/// Passes loot on to several spawners, each of which counts it by itself.
class LootSpawnerList final : public LootSpawner {
public:
    void Spawn(const Loot& loot, const engine::Transform& spawnPoint) override;
    void Spawn(const std::vector<Loot>& loots, const engine::Transform& spawnPoint) override;

private:
    std::vector<engine::Ref<LootSpawner>> spawners;

    ENGINE_FIELDS(LootSpawnerList, spawners)
};

}  // namespace battlefield
