/*
 * Lets spawning code ask for a place and a parent without knowing how either of them is chosen.
 */
#pragma once

#include "Engine/Scene/SceneObject.h"

namespace common {

/// Where a new object appears.
struct SpawnData {
    engine::Vec3 position;
    engine::Quat rotation;
};

class ISpawnDataProvider {
public:
    virtual ~ISpawnDataProvider() = default;

    virtual SpawnData GetNextSpawnPosition() = 0;
    virtual engine::Ref<engine::SceneObject> GetParent() = 0;
};

}  // namespace common
