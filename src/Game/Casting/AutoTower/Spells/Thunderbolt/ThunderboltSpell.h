#pragma once

#include <memory>

#include "Game/Casting/AutoTower/Spells/SpellBase.h"

namespace battlefield {
class DistanceDamageConfig;
class IDamageProvider;
}  // namespace battlefield

namespace casting {

class SpellViewProvider;
class TowerView;

/// Lightning that strikes, a moment later, where its target stood when the cast began.
class ThunderboltSpell final : public TargetSpell {
public:
    ThunderboltSpell(engine::Ref<TowerView> towerView, engine::Ref<SpellViewProvider> spellViewProvider,
                     engine::Ref<SpellConfig> spellConfig,
                     engine::Ref<battlefield::DistanceDamageConfig> damageConfig,
                     ThunderboltParams spellParams);

    ThunderboltParams& GetParams() override { return _spellParams; }

    /// Ends when the view is back in its pool.
    engine::Routine Cast(engine::Ref<ITarget> toTarget) override;

private:
    void MakeDamage(engine::Transform& castTransform);

    engine::Ref<SpellViewProvider> _spellViewProvider;
    std::shared_ptr<battlefield::IDamageProvider> _damageProvider;
    ThunderboltParams _spellParams;
};

}  // namespace casting
