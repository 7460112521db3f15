/*
 * Declares the common interface through which a deck adds and clears its cards, and its two forms.
 * One creates and destroys card objects, the other shows and hides cards that exist from the
 * start. A caller that holds on to a card must therefore allow for both: after `Clear` it may be
 * gone, or may come back for another spell.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace bonuses {
class ManaService;
}

namespace casting {
class SpellConfig;
}

namespace legacy {

class SpellCardView;
class SpellCardViewBase;

/// Where the cards of a deck lie.
class DeckUIContainer : public engine::Component {
public:
    // Returns the spell's card, ready for the caller to subscribe to.
    virtual engine::Ref<SpellCardViewBase> AddSpell(engine::Ref<bonuses::ManaService> manaService,
                                                    engine::Ref<casting::SpellConfig> config, int level) = 0;
    virtual void Clear() = 0;
};

/// Makes a card for each spell.
class ParentDeckUIContainer final : public DeckUIContainer {
public:
    engine::Ref<SpellCardViewBase> AddSpell(engine::Ref<bonuses::ManaService> manaService,
                                            engine::Ref<casting::SpellConfig> config, int level) override;
    // Destroys whatever lies under the parent, so the parent must hold nothing but cards.
    void Clear() override { spellsParentContainer->DestroyChildren(); }

private:
    engine::Ref<engine::SceneObject> spellsParentContainer;
    engine::Template<SpellCardView> cardTemplate;

    ENGINE_FIELDS(ParentDeckUIContainer, spellsParentContainer, cardTemplate)
};

/// A fixed place for a card, locked until it is filled.
class HardcodedDeckSpellUI final : public engine::Component {
public:
    void Initialize(engine::Ref<bonuses::ManaService> manaService, engine::Ref<casting::SpellConfig> config,
                    int level);
    // Also given while the place is locked.
    engine::Ref<SpellCardView> Card() const { return spellCardView; }
    void SetLocked() { ShowCard(false); }
    void SetUnlocked() { ShowCard(true); }

private:
    void WhenCreated() override { SetLocked(); }
    void ShowCard(bool isShown);

    engine::Ref<SpellCardView> spellCardView;
    // Shown while the card is hidden, and hidden while it is shown.
    engine::Ref<engine::SceneObject> lockedView;

    ENGINE_FIELDS(HardcodedDeckSpellUI, spellCardView, lockedView)
};

/// Four fixed places, filled in order. A fifth spell throws.
class Hardcoded4DeckUIContainer final : public DeckUIContainer {
public:
    engine::Ref<SpellCardViewBase> AddSpell(engine::Ref<bonuses::ManaService> manaService,
                                            engine::Ref<casting::SpellConfig> config, int level) override;
    void Clear() override;

private:
    // The order here is the order in which the places are filled. Each call builds a new list.
    std::vector<engine::Ref<HardcodedDeckSpellUI>> Slots() const { return {spell1, spell2, spell3, spell4}; }

    engine::Ref<HardcodedDeckSpellUI> spell1;
    engine::Ref<HardcodedDeckSpellUI> spell2;
    engine::Ref<HardcodedDeckSpellUI> spell3;
    engine::Ref<HardcodedDeckSpellUI> spell4;
    // Places filled so far, from 0 to 4. `Clear` sets it back to 0.
    int _initializedCount = 0;

    ENGINE_FIELDS(Hardcoded4DeckUIContainer, spell1, spell2, spell3, spell4)
};

}  // namespace legacy
