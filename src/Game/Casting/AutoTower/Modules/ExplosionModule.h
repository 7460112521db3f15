#pragma once

#include "Game/Casting/AutoTower/Modules/ModuleVisual.h"

namespace battlefield {
class IDamageProvider;
}

namespace casting {

/// Deals a share of the hit's damage to everyone round it. Its inner modules get the blast as their hit.
class ExplosionModule final : public VisualModuleOf<ExplosionModuleData> {
public:
    /// The view is authored for a radius of 1.
    ExplosionModule(ModuleVisual visual, ExplosionModuleData data,
                    std::shared_ptr<battlefield::IDamageProvider> damageProvider)
        : VisualModuleOf(visual, std::move(data)), _damageProvider(std::move(damageProvider)) {}

    engine::Routine OnHit(HitInfo hitInfo) override;

private:
    std::shared_ptr<battlefield::IDamageProvider> _damageProvider;
};

}  // namespace casting
