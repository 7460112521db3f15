#pragma once

#include "Game/Bonuses/Kinds/SpellBonus.h"

namespace bonuses {

/// Adds a spell to the deck of this match, and may also make its card the player's own.
class UnlockSpellBonus final : public SpellBonusBase {
public:
    UnlockSpellBonus(const UnlockSpellBonusData& data, engine::Ref<casting::SpellConfig> spellConfig,
                     engine::Ref<casting::AutoCaster> autoCaster);

    engine::Routine Apply() override;
    /// Unlocks the card if it is locked, and then puts it in an empty deck slot if there is one.
    engine::Routine SaveCardToPlayerIfNeed();

private:
    engine::Ref<casting::AutoCaster> _autoCaster;
    bool _saveCardToPlayerForever;
};

inline bool IsUnlockSpellBonus(const Bonus& bonus) {
    return dynamic_cast<const UnlockSpellBonus*>(&bonus) != nullptr;
}

}  // namespace bonuses
