/*
 * Binds one card to the views that can draw it and passes their selection changes on as its own
 * event. Initialize stores the card, subscribes to the views and refreshes; Refresh can then be
 * repeated whenever the data changes, but fails without a card. It hands the card to each view in
 * turn and leaves it to the view to appear or not.
 */
#include "Game/Hero/SpellCards/Views/CardViewController.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Hero/SpellCards/Views/CardBalance.h"
#include "Game/Hero/SpellCards/Views/CardProgressHandler.h"

namespace hero {

ENGINE_REGISTER(CardViewController, &CardViewController::OnInfoTap, &CardViewController::OnSelectTap,
                &CardViewController::OnUpgradeTap)

void CardViewController::Initialize(engine::Ref<hero::SpellCard> spellCard) {
    _spellCard = std::move(spellCard);
    for (const engine::Ref<CardViewBase>& view : cardViews) {
        if (const engine::Ref<CardViewSelectable> selectable = view->Selectable()) {
            selectable->ToggleSelection.Unsubscribe(
                this);  // a deck slot initialises its item at every refresh
            selectable->ToggleSelection.Subscribe(this, &CardViewController::TriggerToggleSelection);
        }
    }
    Refresh();
}

void CardViewController::Refresh() {
    const hero::SpellCard& card = engine::Require(_spellCard, "SpellCard");
    // Quiet, so that listeners of OnToggleSelection are not told of a selection that a refresh
    // dropped.
    DeselectQuiet();
    const CardBalance balance = CardBalance::Of(*card.SpellConfig);
    const boot::CardState state = card.CardProgress.State;
    const auto& deck = boot::GameDataService::Instance().Player().SelectedSpells();
    // The spell id is the second half of a deck entry, hence a search through the entries and not
    // a lookup by key.
    const bool isInDeck =
        std::any_of(deck.begin(), deck.end(), [&](const auto& slot) { return slot.second == card.SpellId; });
    for (const engine::Ref<CardViewBase>& view : cardViews) {
        // The balance must precede the view's Refresh, which compares it with the price. Views
        // that are no IHasBalance, such as the locked one, go without.
        if (auto* payer = dynamic_cast<IHasBalance*>(view.Get())) {
            balance.GiveTo(*payer);
        }
        view->Refresh(card, state, isInDeck);
        if (const engine::Ref<CardViewSelectable> selectable = view->Selectable()) {
            selectable->SetInteractable(state != boot::CardState::Locked);
        }
    }
}

CardViewBase& CardViewController::GetCardView(boot::CardState state) const {
    // The order of cardViews matters if two views serve the same state: the first is returned
    // here, although Refresh activates both.
    const auto* view = engine::FindIf(cardViews, [&](const auto& each) { return each->Serves(state); });
    if (!view) {
        throw engine::InvalidOperationError("No card view for the state " + engine::EnumName(state) + ".");
    }
    return **view;
}

void CardViewController::DeselectQuiet() {
    for (const engine::Ref<CardViewBase>& view : cardViews) {
        if (const engine::Ref<CardViewSelectable> selectable = view->Selectable()) {
            selectable->Deselect(false);
        }
    }
}

}  // namespace hero
