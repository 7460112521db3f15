#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/Effects/VfxEffectVariant.h"
#include "Game/Battlefield/Loot/Loot.h"

namespace battlefield {

class EffectVFXViewInstance;
class EffectsViewContainer;
class Health;

/// Carries an enemy's loot under a marker, and drops it when the enemy dies. Switching it off loses the loot.
class LootableComponent final : public engine::Component {
public:
    /// Refuses a count of 0 or less, with an error logged.
    void AddLoot(const Loot& loot);
    void Drop(const engine::Transform& spawnPoint);
    void Clear();

private:
    void WhenEnabled() override;
    void WhenDisabled() override { Clear(); }
    void OnHealthChangedAction();
    void ShowMarker();

    engine::Ref<Health> health;
    engine::Ref<EffectsViewContainer> effectsContainer;
    VfxEffectVariant vfxVariant = VfxEffectVariant::Lootable;
    std::vector<Loot> _loots;
    engine::Ref<EffectVFXViewInstance> _vfxView;

    ENGINE_FIELDS(LootableComponent, health, effectsContainer, vfxVariant)
};

}  // namespace battlefield
