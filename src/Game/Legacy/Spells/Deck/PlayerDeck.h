#pragma once

#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Game/Battlefield/MatchData/DeckSpell.h"
#include "Game/Legacy/Spells/ISpell.h"

namespace bonuses {
class ManaService;
}

namespace casting {
class SpellCollectionConfig;
}

namespace common {
class MatchLogger;
}

namespace legacy {

class DeckUIContainer;
class SpellCardViewBase;
class SpellsHolder;
class SpellsUIViewsContainer;

/// The hand of player-cast spells. The selected card arms its spell and pays for its casts.
class PlayerDeck final : public engine::Component, public ISpellListener {
public:
    using Card = engine::Ref<SpellCardViewBase>;

    /// Replaces the cards. A spell that the catalogue lacks is left out.
    void Initialize(const std::vector<battlefield::DeckSpell>& deckSpells);
    /// A spell that has a card keeps it.
    Card AddCard(engine::Ref<casting::SpellConfig> spellConfig, int level);

    /// An empty link for a spell without a card.
    Card GetCardView(boot::SpellId spellId) const { return _spellCardViews.ValueOr(spellId); }
    std::vector<boot::SpellId> GetPlayerSpells() const { return _spellCardViews.Keys(); }
    /// Refreshes every card, and leaves the selected spell armed only if it is ready.
    void UpdateSpellsReady();

    void OnCastBegin(ISpell& spell) override;
    /// Puts the card down, unless its spell may be cast again.
    void OnCastComplete(ISpell& spell) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void ClearDeck();
    Card Deal(engine::Ref<casting::SpellConfig> config, int level);
    Card CreateCard(engine::Ref<casting::SpellConfig> config, int spellLevel);
    void SetupCardView(Card card, const casting::SpellConfig& config);
    void OnCardSelected(Card card);
    void OnCardDeselected(Card card);
    bool IsSelected(const ISpell& spell) const;
    void ArmIfReady();

    engine::Ref<DeckUIContainer> deckUIContainer;
    engine::Ref<bonuses::ManaService> manaService;
    engine::Ref<SpellsHolder> spellsHolder;
    engine::Ref<SpellsUIViewsContainer> spellsUIViewsContainer;
    engine::Ref<common::MatchLogger> matchLogger;
    engine::Ref<casting::SpellCollectionConfig> spellsConfigs;
    engine::OrderedMap<boot::SpellId, Card> _spellCardViews;  // the first card of each spell
    Card _selectedSpell;

    ENGINE_FIELDS(PlayerDeck, deckUIContainer, manaService, spellsHolder, spellsUIViewsContainer, matchLogger,
                  spellsConfigs)
};

}  // namespace legacy
