/*
 * Links the cards on screen to the spells they arm. Dealing a card creates its view, subscribes to
 * it and registers the spell with the holder. Selecting the card arms the spell, the start of a
 * cast makes the card pay, and the end either puts the card down or arms it again if it is ready.
 * `_selectedSpell` ties these steps together: cast reports for another spell are ignored, and the
 * link is emptied by the card's own `deselected` event.
 */
#include "Game/Legacy/Spells/Deck/PlayerDeck.h"

#include "Engine/Assets/Register.h"
#include "Game/Bonuses/Mana/ManaService.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Common/LoggerSystem/Match/MatchLogger.h"
#include "Game/Legacy/Spells/Cards/SpellCardViewBase.h"
#include "Game/Legacy/Spells/Deck/DeckUIContainers.h"
#include "Game/Legacy/Spells/SpellsHolder.h"
#include "Game/Legacy/Spells/SpellsUI/SpellsUIViewsContainer.h"

namespace legacy {

ENGINE_REGISTER(PlayerDeck)

void PlayerDeck::Initialize(const std::vector<battlefield::DeckSpell>& deckSpells) {
    ClearDeck();
    for (const battlefield::DeckSpell& entry : deckSpells) {
        if (const engine::Ref<casting::SpellConfig> config = spellsConfigs->GetSpell(entry.SpellId)) {
            Deal(config, entry.Level);
        }
    }
}

PlayerDeck::Card PlayerDeck::AddCard(engine::Ref<casting::SpellConfig> spellConfig, int level) {
    const Card card = GetCardView(spellConfig->id);
    // An existing card is returned as it is, even if `level` differs from its own.
    return card ? card : Deal(spellConfig, level);
}

void PlayerDeck::UpdateSpellsReady() {
    for (const auto& [spellId, card] : _spellCardViews) {
        card->UpdateSpellReady();
    }
    // Comes after the loop, since arming relies on the readiness just worked out.
    if (_selectedSpell) {
        ArmIfReady();
    }
}

void PlayerDeck::OnCastBegin(ISpell& spell) {
    if (IsSelected(spell)) {
        // Paying at the start also sets the cooldown, so `OnCastComplete` judges the card by its
        // state after payment.
        _selectedSpell->OnCasted();
        matchLogger->LogCastSpell(spell.SpellConfig()->id, spell.GetProgressionLevel());
    }
}

void PlayerDeck::OnCastComplete(ISpell& spell) {
    if (IsSelected(spell)) {
        // With multicast the card stays selected. If it is cooling, the spell is disarmed here and
        // armed again by `UpdateSpellsReady` once the card is ready.
        spell.SpellConfig()->multicastEnabled ? ArmIfReady() : _selectedSpell->Deselect();
    }
}

void PlayerDeck::WhenEnabled() {
    spellsHolder->AddListener(this);
    bonuses::ManaService::ManaCountersUIUpdate().SubscribeWhileEnabled(this, &PlayerDeck::UpdateSpellsReady);
}

void PlayerDeck::WhenDisabled() {
    if (spellsHolder) {
        spellsHolder->RemoveListener(this);
    }
}

void PlayerDeck::ClearDeck() {
    // Done before the container is cleared, because the card's event is what disarms its spell.
    if (_selectedSpell) {
        _selectedSpell->Deselect();
    }
    _spellCardViews.Clear();
    deckUIContainer->Clear();
}

PlayerDeck::Card PlayerDeck::Deal(engine::Ref<casting::SpellConfig> config, int level) {
    const engine::Ref<casting::SpellProgression> row = config->GetProgression(level);
    const Card card = CreateCard(config, level);
    card->UnlockCard();
    _spellCardViews.TryAdd(config->id, card);
    spellsHolder->AddSpell(config, row);
    return card;
}

PlayerDeck::Card PlayerDeck::CreateCard(engine::Ref<casting::SpellConfig> config, int spellLevel) {
    const Card card = deckUIContainer->AddSpell(manaService, config, spellLevel);
    SetupCardView(card, *config);
    return card;
}

void PlayerDeck::SetupCardView(Card card, const casting::SpellConfig& config) {
    card->Owner().SetName("[" + config.displayName + "]");
    // A fixed slot's card may have been dealt before.
    card->selected.Unsubscribe(this);
    card->deselected.Unsubscribe(this);
    card->cooledDown.Unsubscribe(this);
    card->selected.Subscribe(this, &PlayerDeck::OnCardSelected);
    card->deselected.Subscribe(this, &PlayerDeck::OnCardDeselected);
    card->cooledDown.Subscribe(this, &PlayerDeck::UpdateSpellsReady);
}

void PlayerDeck::OnCardSelected(Card card) {
    common::Logger::LogDebug(this, "OnCardSelected: " + card->Owner().Name());
    if (_selectedSpell && _selectedSpell->SpellConfig() != card->SpellConfig()) {
        // The old card's id is read before `Deselect`, whose event empties `_selectedSpell`. The
        // new card is stored only after that, or the link to it would be lost.
        spellsUIViewsContainer->OnSpellDeselected(_selectedSpell->SpellConfig()->id);
        _selectedSpell->Deselect();
    }
    _selectedSpell = card;
    const boot::SpellId spellId = card->SpellConfig()->id;
    // Readiness is not tested here, as the toggle is interactable only while the card is unlocked
    // and ready.
    spellsHolder->SetSpellActive(spellId, true);
    spellsUIViewsContainer->OnNewSpellSelected(spellId);
}

void PlayerDeck::OnCardDeselected(Card card) {
    common::Logger::LogDebug(this, "OnCardDeselected: " + card->Owner().Name());
    // The hint stays up: only selecting another card closes it.
    const boot::SpellId spellId = card->SpellConfig()->id;
    spellsHolder->SetSpellActive(spellId, false);
    spellsHolder->OnDeselect(spellId);
    _selectedSpell = nullptr;
}

bool PlayerDeck::IsSelected(const ISpell& spell) const {
    return _selectedSpell && _selectedSpell->SpellConfig()->id == spell.SpellConfig()->id;
}

void PlayerDeck::ArmIfReady() {
    // The callers make sure that a card is selected. One that is not ready has its spell disarmed.
    spellsHolder->SetSpellActive(_selectedSpell->SpellConfig()->id, _selectedSpell->SpellReady());
}

}  // namespace legacy
