#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Common/Tools/ProtectedCoroutineLauncher.h"
#include "Game/Hero/SpellBook/BalanceCounters.h"

namespace flow {
class MainScreenLoader;
class UnlocksConfig;
}  // namespace flow

namespace tutorial {
class ScenarioConfig;
}  // namespace tutorial

namespace ui {
class Container;
class ScrollView;
}  // namespace ui

namespace hero {

class CardEvolutionDetailsView;
class CardViewController;
class SlotViewController;
class SpellCard;
class SpellCardService;

/// The page of all spell cards: those that can still grow first, the locked ones last.
class SpellBookView final : public engine::Component {
public:
    /// Sorts the cards anew, and redraws them, the counters and the deck.
    void Refresh();
    void RefreshOrder();
    void RefreshShardBalance();

    void ShowCardDetails(const engine::Ref<CardViewController>& cardView);
    void OnScrollSpellCards() { DeselectCurrentSelection(); }
    /// Upgrades the card, unless an upgrade is under way.
    void OnSpellCardUpgradeButtonTap(engine::Ref<SpellCard> spellCard);

    /// Shows this card alone and lights the open deck slots, until `CancelSelection` or a tap on a slot.
    void SelectCardToDeck(const SpellCard& spellCard);
    void CancelSelection();
    void OnCancelSelectionTap() { CancelSelection(); }
    /// Puts the picked card into that slot, unless it is locked, saves the deck and ends the pick. A card
    /// that held the slot goes back to the book.
    void OnSlotTap(const engine::Ref<SlotViewController>& slot);

private:
    struct TutorialCard;

    void WhenCreated() override;
    void WhenEnabled() override;
    void InitCardsList();
    void InitSlotViews();
    void RefreshSlots();
    void RefreshSlot(SlotViewController& view, boot::DeckSlotState state);
    engine::Ref<CardViewController> CreateCardView(const engine::Ref<SpellCard>& spellCard);
    void AddTutorialUIAnchorIfNeed(CardViewController& cardView, const TutorialCard& target);
    void CardViewOnToggleSelection(const engine::Ref<CardViewController>& cardView, bool isEnabled);
    void DeselectCurrentSelection();
    void ScrollMainToRect(engine::Ref<engine::RectTransform> rect);
    void HideOtherCards(const SpellCard& shown);
    void ShowAllCards();
    std::vector<engine::Ref<SlotViewController>> OpenSlotViews() const;

    engine::Ref<ui::Container> uiContainer;
    engine::Ref<flow::MainScreenLoader> mainScreenLoader;
    engine::Ref<tutorial::ScenarioConfig> targetScenario;  // until it is complete, cards get anchors
    engine::Ref<SpellCardService> cardService;
    engine::Ref<engine::SceneObject> cardsContainer;
    engine::Ref<engine::SceneObject> cancelSelectionButton;
    engine::Ref<ui::Text> cardsCounter;
    BalanceCounters counters;
    int counterFakeAddInt = 13;  // spells to come, added to the counter's total
    engine::Template<CardViewController> cardViewPrefab;
    engine::Ref<CardEvolutionDetailsView> cardDetailsView;
    engine::Ref<ui::ScrollView> mainScrollView;
    float scrollSpeed = 3;
    engine::Ref<engine::SceneObject> invisibleHover;  // active while a card is selected
    engine::Template<> fakeCardPrefab;
    int fakeCount = 0;                                       // placeholders after the real cards
    std::vector<engine::Ref<SlotViewController>> deckSlots;  // by slot index
    engine::Ref<flow::UnlocksConfig> unlocksConfig;          // the levels that open locked slots

    std::vector<engine::Ref<CardViewController>> _cardViews;  // in the catalogue's order
    std::vector<engine::Ref<engine::SceneObject>> _fakeCards;
    engine::OrderedMap<int, engine::Ref<SlotViewController>> _slotViews;  // by slot index
    engine::Ref<CardViewController> _currentSelection;
    engine::Ref<CardViewController> _selectedCardToDeck;
    engine::RoutineHandle _currentScrollCoroutine;
    common::ProtectedCoroutineLauncher _upgradeLauncher;

    ENGINE_FIELDS(SpellBookView, uiContainer, mainScreenLoader, targetScenario, cardService, cardsContainer,
                  cancelSelectionButton, cardsCounter, counters, counterFakeAddInt, cardViewPrefab,
                  cardDetailsView, mainScrollView, scrollSpeed, invisibleHover, fakeCardPrefab, fakeCount,
                  deckSlots, unlocksConfig)
};

}  // namespace hero
