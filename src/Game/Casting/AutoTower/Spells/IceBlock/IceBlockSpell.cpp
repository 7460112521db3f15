/*
 * Casts ice blocks, each as an instance of its own, so several can stand at once. The instances
 * share one set of parameters and one damage provider, while view, position and effects belong to
 * the single cast.
 */
#include "Game/Casting/AutoTower/Spells/IceBlock/IceBlockSpell.h"

#include "Game/Casting/AutoTower/ITarget.h"
#include "Game/Casting/AutoTower/Spells/IceBlock/IceBlockInstance.h"
#include "Game/Casting/AutoTower/Spells/IceBlock/IceBlockView.h"
#include "Game/Casting/Tower/TowerView.h"

namespace casting {

IceBlockSpell::IceBlockSpell(engine::Ref<TowerView> towerView,
                             engine::Ref<SpellViewProvider> spellViewProvider,
                             engine::Ref<battlefield::EffectProvider> effectProvider,
                             engine::Ref<SpellConfig> spellConfig,
                             engine::Ref<battlefield::DistanceDamageConfig> damageConfig,
                             IceBlockParams spellParams)
    : TargetSpell(spellConfig),
      _spellViewProvider(spellViewProvider),
      _effectProvider(effectProvider),
      _spellParams(std::make_shared<IceBlockParams>(spellParams)),
      _damageProvider(CreateDamageProvider(*towerView, damageConfig)) {}

engine::Routine IceBlockSpell::Cast(engine::Ref<ITarget> toTarget) {
    // Read once: the block falls where the target stood at the cast, even if the target moves on.
    const engine::Vec3 position = toTarget->GetPosition();
    const auto instance = std::make_shared<IceBlockInstance>(_spellViewProvider, _effectProvider,
                                                             _spellParams, Config(), _damageProvider);
    instance->CreateViewInstance(position, SpellVariant());
    const engine::Ref<IceBlockView> view = instance->View();
    // Attaching has to precede the cast, during which the impact fires the view's hit.
    Attach(*view);
    PlaySound(boot::SpellAudioEvent::Cast);
    // Both damages are rounded to whole numbers: a fallDamage of 12.6 becomes 13, and a damage of
    // 3.4 becomes 3.
    co_await instance->Cast(position, engine::RoundToInt(_spellParams->fallDamage),
                            static_cast<float>(engine::RoundToInt(_spellParams->damage)));
    Detach(*view);
}

}  // namespace casting
