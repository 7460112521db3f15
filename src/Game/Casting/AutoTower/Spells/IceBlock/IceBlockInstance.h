#pragma once

#include <memory>

#include "Engine/Core/Math.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Routines/Routine.h"
#include "Game/Casting/AutoTower/Spells/IceBlock/IceBlockEffects.h"
#include "Game/Casting/Spells/SpellVariant.h"

namespace battlefield {
class IDamageProvider;
}

namespace casting {

class IceBlockView;
class SpellConfig;
class SpellViewProvider;

/// One cast of the ice block: its fall, its impact, and the cold on everyone in its zone.
class IceBlockInstance final : public engine::Object {
public:
    IceBlockInstance(engine::Ref<SpellViewProvider> spellViewProvider,
                     engine::Ref<battlefield::EffectProvider> effectProvider,
                     std::shared_ptr<const IceBlockParams> spellParams, engine::Ref<SpellConfig> spellConfig,
                     std::shared_ptr<battlefield::IDamageProvider> damageProvider);

    /// Throws when the spell has no such view.
    void CreateViewInstance(engine::Vec3 position, SpellVariant variant);
    engine::Ref<IceBlockView> View() const { return _view; }

    /// The zone acts from the start of the fall to the start of the melting.
    engine::Routine Cast(engine::Vec3 position, int fallDamage, float effectDamage);
    void ClearEffects();

private:
    using Container = engine::Ref<battlefield::EffectsContainer>;

    void Crush(int fallDamage);
    void OnEffectsContainerEnter(Container container);
    void OnEffectsContainerExited(Container container) { ClearEffect(container); }
    void OnCleared(Container container) { ClearEffect(container); }
    void ClearEffect(Container container);

    engine::OrderedMap<Container, std::shared_ptr<IceBlockEffects>> _effects;
    engine::Ref<SpellViewProvider> _spellViewProvider;
    engine::Ref<battlefield::EffectProvider> _effectProvider;
    std::shared_ptr<const IceBlockParams> _spellParams;
    engine::Ref<SpellConfig> _spellConfig;
    std::shared_ptr<battlefield::IDamageProvider> _damageProvider;
    engine::Ref<IceBlockView> _view;
    float _effectDamage = 0;
};

}  // namespace casting
