/*
 * Holds the spells by id, has the factory make each on its first request, and stands between them
 * and the listeners. It hands itself to the factory as the listener, then passes each begin and
 * end of a cast on to its own listeners.
 */
#include "Game/Legacy/Spells/SpellsHolder.h"

#include "Engine/Assets/Register.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Legacy/Spells/SpellsFactory.h"

namespace legacy {

ENGINE_REGISTER(SpellsHolder)

engine::Ref<ISpell> SpellsHolder::AddSpell(engine::Ref<casting::SpellConfig> config,
                                           engine::Ref<casting::SpellProgression> progression) {
    // For an id that is held already, the new config and progression are ignored.
    if (!_spells.Contains(config->id)) {
        if (const auto spell = spellsFactory->CreateFromConfig(config, progression, this)) {
            _spells.Add(config->id, spell);
        }
    }
    return _spells.ValueOr(config->id);
}

void SpellsHolder::SetSpellActive(boot::SpellId spellId, bool isActive) {
    if (const auto spell = _spells.ValueOr(spellId)) {
        spell->SetActivate(isActive);
    }
}

void SpellsHolder::OnDeselect(boot::SpellId spellId) {
    if (const auto spell = _spells.ValueOr(spellId)) {
        spell->OnDeselect();
    }
}

void SpellsHolder::OnCastBegin(ISpell& spell) {
    _listeners.ForEach([&](ISpellListener& listener) { listener.OnCastBegin(spell); });
}

void SpellsHolder::OnCastComplete(ISpell& spell) {
    _listeners.ForEach([&](ISpellListener& listener) { listener.OnCastComplete(spell); });
}

void SpellsHolder::WhenDestroyed() {
    for (const auto& [spellId, spell] : _spells) {
        // A `DragSpell`, for one, listens to its detectors until `Clear` takes it off them, so
        // this comes before the map lets go of the spells.
        spell->Clear();
    }
    _spells.Clear();
}

}  // namespace legacy
