#pragma once

#include <memory>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Legacy/Interactions/ListenerSet.h"
#include "Game/Legacy/Spells/ISpell.h"

namespace casting {
class SpellProgression;
}

namespace legacy {

class BaseSpell;
class SpellsFactory;

/// Keeps one player-cast spell of each kind, and tells its listeners of their casts.
class SpellsHolder final : public engine::Component, public ISpellListener {
public:
    /// A spell that is held already stays as it is. An empty link for one that cannot be cast by hand.
    engine::Ref<ISpell> AddSpell(engine::Ref<casting::SpellConfig> config,
                                 engine::Ref<casting::SpellProgression> progression);

    /// These two do nothing for a spell that is not held.
    void SetSpellActive(boot::SpellId spellId, bool isActive);
    void OnDeselect(boot::SpellId spellId);

    void AddListener(engine::Ref<ISpellListener> listener) { _listeners.Add(listener); }
    void RemoveListener(engine::Ref<ISpellListener> listener) { _listeners.Remove(listener); }
    void OnCastBegin(ISpell& spell) override;
    void OnCastComplete(ISpell& spell) override;

private:
    void WhenDestroyed() override;

    engine::Ref<SpellsFactory> spellsFactory;
    engine::OrderedMap<boot::SpellId, std::shared_ptr<BaseSpell>> _spells;
    ListenerSet<ISpellListener> _listeners;

    ENGINE_FIELDS(SpellsHolder, spellsFactory)
};

}  // namespace legacy
