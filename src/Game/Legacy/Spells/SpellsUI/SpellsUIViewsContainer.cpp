/*
 * Finds the hint of a spell by its id and shows or hides it as the selection changes. A hint has
 * to be registered first; for an id without one, selecting and deselecting do nothing.
 */
#include "Game/Legacy/Spells/SpellsUI/SpellsUIViewsContainer.h"

#include "Engine/Assets/Register.h"

namespace legacy {

ENGINE_REGISTER(SpellsUIViewsContainer)

void SpellsUIViewsContainer::AddSpell(engine::Ref<ISpell>, engine::Ref<casting::SpellConfig>,
                                      engine::Ref<casting::SpellProgression>) {
    throw engine::NotImplementedError();
}

void SpellsUIViewsContainer::Register(boot::SpellId spellId, engine::Ref<SpellUIView> view) {
    // Hints are gathered under one parent, whatever they belonged to before.
    view->Owner().SetParent(uiViewsParent);
    // A later hint for the same id takes the place of the earlier one in the map.
    _spellUIViews[spellId] = view;
}

void SpellsUIViewsContainer::OnNewSpellSelected(boot::SpellId spellId) {
    if (const engine::Ref<SpellUIView> view = _spellUIViews.ValueOr(spellId)) {
        view->Show();
    }
}

void SpellsUIViewsContainer::OnSpellDeselected(boot::SpellId spellId) {
    if (const engine::Ref<SpellUIView> view = _spellUIViews.ValueOr(spellId)) {
        view->Hide();
    }
}

}  // namespace legacy
