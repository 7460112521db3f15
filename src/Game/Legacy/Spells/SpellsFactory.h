#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Game/Legacy/Spells/BaseSpell.h"

namespace battlefield {
class IDamageProvider;
}

namespace legacy {

class DragDetector;
class PointerDetector;

/// Makes the player-cast spells, and runs their routines.
class SpellsFactory final : public engine::Component {
public:
    SpellsFactory();

    /// Null for a spell that cannot be cast by hand.
    std::shared_ptr<BaseSpell> CreateFromConfig(engine::Ref<casting::SpellConfig> spellConfig,
                                                engine::Ref<casting::SpellProgression> progression,
                                                engine::Ref<ISpellListener> listener);

private:
    engine::Ref<casting::SpellViewProvider> spellViewProvider;
    engine::Ref<PointerDetector> pointerDetector;
    engine::Ref<DragDetector> dragDetector;
    std::shared_ptr<battlefield::IDamageProvider> _damageProvider;

    ENGINE_FIELDS(SpellsFactory, spellViewProvider, pointerDetector, dragDetector)
};

}  // namespace legacy
