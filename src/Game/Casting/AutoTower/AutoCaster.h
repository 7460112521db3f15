#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Game/Battlefield/MatchData/DeckSpell.h"

namespace bonuses {
class SpellBonus;
}

namespace casting {

class AutoCasterUIContainer;
class SpellTowerBase;
class SpellTowerFactory;

/// Owns the spell towers of a match, one for each spell, and casts them whenever they are ready.
class AutoCaster final : public engine::Component {
public:
    /// Ends when the spell's start bonuses are applied. A spell that has a tower is logged and refused.
    engine::Routine AddSpellTower(battlefield::DeckSpell deckSpell);
    /// Keeps a start bonus until its spell gets a tower.
    void AddInitialSpellBonus(boot::SpellId spellId, std::shared_ptr<bonuses::SpellBonus> spellBonus);
    void RemoveAllSpellTower() { ClearCasters(); }

    /// Cooldowns run only in between. Casts that are under way at `Disable` run to their end.
    void Enable();
    void Disable() { _loopRoutine.Stop(); }

    /// Whether the deck bar has room. A tower that gets no slot casts all the same.
    bool CanAddSpell() const;
    /// In the order in which they were added.
    std::vector<boot::SpellId> GetPlayerSpells() const { return _spellTowers.Keys(); }
    /// Null for a spell without one.
    std::shared_ptr<SpellTowerBase> GetSpellTower(boot::SpellId spellId) const {
        return _spellTowers.ValueOr(spellId);
    }

    void ForceZeroCooldown(boot::SpellId spellId);
    void ForceAllZeroCooldown();

private:
    using Towers = std::vector<std::shared_ptr<SpellTowerBase>>;

    void WhenDestroyed() override { ClearCasters(); }

    engine::Routine AutoCast();
    void CastReadyTowers();
    static engine::Routine CastWithAnimation(Towers projectileTowers);
    void ClearCasters();

    engine::Ref<AutoCasterUIContainer> playerDeck;
    engine::Ref<SpellTowerFactory> spellTowerFactory;
    engine::OrderedMap<boot::SpellId, std::shared_ptr<SpellTowerBase>> _spellTowers;
    engine::OrderedMap<boot::SpellId, std::vector<std::shared_ptr<bonuses::SpellBonus>>> _initialSpellBonuses;
    engine::RoutineHandle _loopRoutine;

    ENGINE_FIELDS(AutoCaster, playerDeck, spellTowerFactory)
};

}  // namespace casting
