#pragma once

#include "Game/Battlefield/Loot/LootSpawner.h"
#include "Game/Battlefield/Loot/LootViewProvider.h"

namespace engine {
class Camera;
}  // namespace engine

namespace battlefield {

/// Puts a coin or a gem on the interface over the dead enemy, which counts once it has flown to the counter.
class UILootSpawner final : public LootSpawner {
public:
    using LootSpawner::Spawn;
    void Spawn(const Loot& loot, const engine::Transform& spawnPoint) override;

    static LootVariant GetLootVariant(const Loot& loot);

private:
    engine::Ref<engine::SceneObject> container;
    engine::Ref<LootViewProvider> provider;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::RectTransform> canvasRect;

    ENGINE_FIELDS(UILootSpawner, container, provider, mainCamera, canvasRect)
};

}  // namespace battlefield
