#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/MatchData/DeckSpell.h"

namespace casting {
class SpellCollectionConfig;
class SpellProgression;
}  // namespace casting

namespace hero {

/// Makes the match's entry for a spell card, with what the player has gained for it: the damage of the gear
/// and gems, and the tower's upgrades. Every spell tower of a match is built from such an entry.
class DeckSpellProvider final : public engine::Component {
public:
    /// Throws for a spell that the catalogue lacks.
    battlefield::DeckSpell CreateDeckSpell(boot::SpellId spellId, int level,
                                           casting::SpellVariant spellVariant) const;
    /// The damage of the fall, for the spells that drop from the sky; otherwise 0.
    static int TryGetSecondDamage(boot::SpellId spellId, const casting::SpellProgression* row,
                                  float totalAtkPercents);

private:
    engine::Ref<casting::SpellCollectionConfig> spellCollectionConfig;

    ENGINE_FIELDS(DeckSpellProvider, spellCollectionConfig)
};

}  // namespace hero
