#pragma once

#include <vector>

#include "Engine/Core/Enum.h"
#include "Engine/Scene/Component.h"

namespace battlefield {

class EffectsContainer;

enum class SpawnPlaceType { Undefined = 0, Forest = 1, Summon = 2 };
ENGINE_ENUM(SpawnPlaceType, Undefined, Forest, Summon)

/// A status effect that a unit gets when it appears at one kind of place.
class SpawnEffectComponentBase : public engine::Component {
public:
    virtual SpawnPlaceType GetSpawnPlace() const = 0;
    virtual void LaunchEffect(EffectsContainer& container) = 0;
};

/// Launches the effects that a unit has for the place where it appears.
class SpawnEffectLauncher final : public engine::Component {
public:
    /// The unit must have been sent on its way, or it refuses them.
    void LaunchEffects(SpawnPlaceType spawnPlace);

private:
    engine::Ref<EffectsContainer> effectsContainer;
    std::vector<engine::Ref<SpawnEffectComponentBase>> effects;

    ENGINE_FIELDS(SpawnEffectLauncher, effectsContainer, effects)
};

}  // namespace battlefield
