/*
 * Puts the cards of a deck on screen in one of two ways. One container makes a card from a
 * template for each spell, the other fills four ready-made places and can take no more until it is
 * cleared. Either way the card comes back already initialized.
 */
#include "Game/Legacy/Spells/Deck/DeckUIContainers.h"

#include "Engine/Assets/Register.h"
#include "Game/Legacy/Spells/Cards/SpellCardView.h"

namespace legacy {

ENGINE_REGISTER(ParentDeckUIContainer)
ENGINE_REGISTER(HardcodedDeckSpellUI)
ENGINE_REGISTER(Hardcoded4DeckUIContainer)

engine::Ref<SpellCardViewBase> ParentDeckUIContainer::AddSpell(engine::Ref<bonuses::ManaService> manaService,
                                                               engine::Ref<casting::SpellConfig> config,
                                                               int level) {
    const engine::Ref<SpellCardView> card = cardTemplate.Instantiate(spellsParentContainer);
    card->Initialize(manaService, config, level);
    return card;
}

void HardcodedDeckSpellUI::Initialize(engine::Ref<bonuses::ManaService> manaService,
                                      engine::Ref<casting::SpellConfig> config, int level) {
    spellCardView->Initialize(manaService, config, level);
    // Shown only once it has its spell.
    SetUnlocked();
}

void HardcodedDeckSpellUI::ShowCard(bool isShown) {
    lockedView->SetActive(!isShown);
    spellCardView->Owner().SetActive(isShown);
}

engine::Ref<SpellCardViewBase> Hardcoded4DeckUIContainer::AddSpell(
    engine::Ref<bonuses::ManaService> manaService, engine::Ref<casting::SpellConfig> config, int level) {
    const std::vector<engine::Ref<HardcodedDeckSpellUI>> slots = Slots();
    // The count is also the index of the next place, so 0 to 3 are valid and 4 means full.
    if (_initializedCount == engine::Count(slots)) {
        throw engine::ArgumentOutOfRangeError("config", "Every place of the deck is taken.");
    }
    const engine::Ref<HardcodedDeckSpellUI> slot = slots[_initializedCount];
    slot->Initialize(manaService, config, level);
    // Counted last, so a place whose setup throws is used again by the next spell.
    ++_initializedCount;
    return slot->Card();
}

void Hardcoded4DeckUIContainer::Clear() {
    for (const engine::Ref<HardcodedDeckSpellUI>& slot : Slots()) {
        // Locking only hides the card, which keeps its subscriptions.
        slot->SetLocked();
    }
    _initializedCount = 0;
}

}  // namespace legacy
