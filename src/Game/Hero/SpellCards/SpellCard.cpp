/*
 * Finds a spell's top level by scanning its progression rows, whatever their order; no rows give
 * 0.
 */
#include "Game/Hero/SpellCards/SpellCard.h"

namespace hero {

int SpellCard::MaxLevel() const {
    int maxLevel = 0;
    for (const engine::Ref<casting::SpellProgression>& row : SpellConfig->GetProgressions()) {
        maxLevel = std::max(maxLevel, row->level);
    }
    return maxLevel;
}

}  // namespace hero
