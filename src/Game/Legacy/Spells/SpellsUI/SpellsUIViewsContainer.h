#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Legacy/Spells/SpellsUI/SpellUIView.h"

namespace legacy {

/// Shows the hint of the selected spell, if it has one.
class SpellsUIViewsContainer final : public engine::Component {
public:
    /// Not implemented: it cannot make a hint by itself, and throws. Hand it one with `Register`.
    void AddSpell(engine::Ref<ISpell> spell, engine::Ref<casting::SpellConfig> spellConfig,
                  engine::Ref<casting::SpellProgression> progression);
    /// Takes an initialized hint under its own parent.
    void Register(boot::SpellId spellId, engine::Ref<SpellUIView> view);

    void OnNewSpellSelected(boot::SpellId spellId);
    void OnSpellDeselected(boot::SpellId spellId);

private:
    engine::Ref<engine::SceneObject> uiViewsParent;
    engine::OrderedMap<boot::SpellId, engine::Ref<SpellUIView>> _spellUIViews;

    ENGINE_FIELDS(SpellsUIViewsContainer, uiViewsParent)
};

}  // namespace legacy
