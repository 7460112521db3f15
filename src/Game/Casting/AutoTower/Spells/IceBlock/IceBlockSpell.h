#pragma once

#include <memory>

#include "Game/Casting/AutoTower/Spells/SpellBase.h"

namespace battlefield {
class EffectProvider;
}

namespace casting {

class SpellViewProvider;

/// Drops a block of ice on its target. The impact is the spell's hit; a cold zone stays until the block
/// melts.
class IceBlockSpell final : public TargetSpell {
public:
    IceBlockSpell(engine::Ref<TowerView> towerView, engine::Ref<SpellViewProvider> spellViewProvider,
                  engine::Ref<battlefield::EffectProvider> effectProvider,
                  engine::Ref<SpellConfig> spellConfig,
                  engine::Ref<battlefield::DistanceDamageConfig> damageConfig, IceBlockParams spellParams);

    IceBlockParams& GetParams() override { return *_spellParams; }

    /// Ends when the zone does.
    engine::Routine Cast(engine::Ref<ITarget> toTarget) override;

private:
    engine::Ref<SpellViewProvider> _spellViewProvider;
    engine::Ref<battlefield::EffectProvider> _effectProvider;
    std::shared_ptr<IceBlockParams> _spellParams;  // a bonus also reaches the blocks that stand
    std::shared_ptr<battlefield::IDamageProvider> _damageProvider;
};

}  // namespace casting
