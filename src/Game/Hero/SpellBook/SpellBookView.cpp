/*
 * Runs the spell book page: the list of cards, the deck slots, the counters and the way into the
 * details window. Card and slot views are created once and then redrawn by a refresh, which
 * resource events, upgrades, slot changes and the opening of the page trigger. Two separate
 * selections exist: the card that is toggled open in the list, and the card picked for the deck,
 * which waits for a slot tap. A slot tap changes the player and progress models together, starts
 * saving them and redraws from the models.
 */
#include "Game/Hero/SpellBook/SpellBookView.h"

#include <algorithm>
#include <tuple>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/Storage/CoroutineHandler.h"
#include "Game/Boot/Haptic/HapticController.h"
#include "Game/Common/Adaptive/ScrollViewFocusFunctions.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Flow/Unlocks/UnlocksConfig.h"
#include "Game/Flow/Windows/MainScreenLoader.h"
#include "Game/Hero/SpellBook/Details/CardEvolutionDetailsView.h"
#include "Game/Hero/SpellCards/Slots/SlotViewController.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Hero/SpellCards/Views/CardUpgradeButtonView.h"
#include "Game/Hero/SpellCards/Views/CardViewController.h"
#include "Game/Tutorial/Scenario/Anchors/UIAnchor.h"
#include "Game/Tutorial/Scenario/ScenarioConfig.h"

namespace hero {

ENGINE_REGISTER(SpellBookView, &SpellBookView::OnScrollSpellCards, &SpellBookView::OnCancelSelectionTap)

using boot::CardState;
using boot::DeckSlotState;
using boot::GameDataService;
using tutorial::UIAnchorType;

/// A spell that the tutorial may point at, and the anchors of its card and its upgrade button.
struct SpellBookView::TutorialCard {
    boot::SpellId spellId;
    UIAnchorType card;
    UIAnchorType button;
};

namespace {

/// Smaller keys come first. Rarities go by their stored number, not by their worth.
auto OrderKey(const engine::Ref<CardViewController>& cardView) {
    const SpellCard& card = *cardView->SpellCard();
    const CardState state = card.CardProgress.State;
    const int unlockLevel =
        boot::GameDataService::Instance().SpellUnlockLevelData().TryGetUnlockLevel(card.SpellId).value_or(0);
    // False sorts before true, so cards that can level up lead, then maxed cards, then any other
    // unlocked state, with locked cards last. The rarity is negated to put higher numbers first:
    // rarity 2 gives -2 and precedes rarity 1, which gives -1. Remaining ties go to the lower
    // unlock level, where a spell without one counts as 0.
    return std::tuple(state == CardState::Locked, state != CardState::CanLevelUp,
                      state != CardState::MaxLevel, -static_cast<int>(card.Rarity()), unlockLevel);
}

/// The slot's state first: a slot that shows a card but whose spell was never saved is mended back to empty.
engine::Routine SaveDeck() {
    co_await GameDataService::Instance().PlayerProgress().ApplyChanges();
    co_await GameDataService::Instance().Player().ApplyChanges();
}

engine::Ref<tutorial::UIAnchor> AddAnchor(engine::SceneObject& object, UIAnchorType type) {
    const engine::Ref<tutorial::UIAnchor> anchor = object.Add<tutorial::UIAnchor>();
    anchor->SetUp(type, object.GetRect());
    return anchor;
}

}  // namespace

// Safe to repeat: it creates no card or slot views, and tutorial anchors are looked up before they
// are added. It closes the toggled card but leaves a pick for the deck open.
void SpellBookView::Refresh() {
    using enum UIAnchorType;
    static constexpr TutorialCard TutorialCards[] = {
        {boot::SpellId::MagicBolt, SpellBookPage_MagicBoltCard, SpellBookPage_MagicBoltUpgradeButton},
        {boot::SpellId::IceBlock, SpellBookPage_IceBlockCard, SpellBookPage_IceBlockUpgradeButton},
        {boot::SpellId::Thunderbolt, SpellBookPage_ThunderboltCard, SpellBookPage_ThunderboltUpgradeButton},
        {boot::SpellId::Wind, SpellBookPage_WindCard, SpellBookPage_WindUpgradeButton},
    };
    common::Logger::LogDebug(this, "Refresh");
    DeselectCurrentSelection();
    RefreshOrder();
    for (const engine::Ref<CardViewController>& cardView : _cardViews) {
        // A card carries one spell and the spells in this table differ, so at most one entry
        // matches.
        for (const TutorialCard& target : TutorialCards) {
            AddTutorialUIAnchorIfNeed(*cardView, target);
        }
        cardView->Refresh();
    }
    RefreshShardBalance();
    RefreshSlots();
}

void SpellBookView::RefreshOrder() {
    // Sorts a copy, so _cardViews keeps its creation order. The sort is stable, and cards with
    // equal keys therefore stay in that order on each refresh.
    std::vector<engine::Ref<CardViewController>> sorted = _cardViews;
    std::ranges::stable_sort(sorted, {}, OrderKey);
    int index = 0;
    for (const engine::Ref<CardViewController>& cardView : sorted) {
        // The real cards take the indices from 0 upwards, which leaves the placeholders in the
        // same container behind them.
        cardView->Owner().SetSiblingIndex(index++);
    }
}

void SpellBookView::RefreshShardBalance() {
    counters.Refresh();
    const std::vector<engine::Ref<SpellCard>>& cards = cardService->SpellCards();
    const auto owned = std::ranges::count_if(cards, [](const engine::Ref<SpellCard>& card) {
        const CardState state = card->CardProgress.State;
        return state == CardState::CanLevelUp || state == CardState::MaxLevel;
    });
    // The configured extra raises just the total. With 3 owned cards out of 10 and an extra of 2,
    // the text is "3/12".
    cardsCounter->SetText(engine::Format("{0}/{1}", owned, engine::Count(cards) + counterFakeAddInt));
}

void SpellBookView::ShowCardDetails(const engine::Ref<CardViewController>& cardView) {
    DeselectCurrentSelection();
    // The window's object is activated before it is filled, so the window is already enabled when
    // it receives the spell.
    cardDetailsView->Owner().SetActive(true);
    cardDetailsView->ShowDetailsWindow(cardView->SpellCard()->SpellId);
    if (const auto haptics = boot::HapticController::Instance()) {
        haptics->PlayHaptic(boot::HapticEvent::TapUI);
    }
}

void SpellBookView::OnSpellCardUpgradeButtonTap(engine::Ref<SpellCard> spellCard) {
    // Passes an empty completion callback; the page redraws through its SpellUpgraded subscription
    // instead.
    _upgradeLauncher.StartCoroutine(*cardService, cardService->UpgradeCard(std::move(spellCard), {}));
}

void SpellBookView::SelectCardToDeck(const SpellCard& spellCard) {
    // A focus scroll still in progress would pull the list away from the top again, so it is
    // stopped before the jump.
    _currentScrollCoroutine.Stop();
    mainScrollView->ScrollToTop();
    DeselectCurrentSelection();
    HideOtherCards(spellCard);
    cancelSelectionButton->SetActive(true);
    for (const engine::Ref<SlotViewController>& slot : OpenSlotViews()) {
        slot->EnableHighlightAnimation();
    }
    const auto* picked = engine::FindIf(
        _cardViews, [&](const auto& view) { return view->SpellCard()->SpellId == spellCard.SpellId; });
    // If no view has this spell the pick stays empty, and OnSlotTap then ignores taps until the
    // selection is cancelled or made anew.
    _selectedCardToDeck = picked ? *picked : nullptr;
}

void SpellBookView::CancelSelection() {
    cancelSelectionButton->SetActive(false);
    // The field is emptied before the card is told, so code that runs during the deselection
    // already sees no pick.
    if (const engine::Ref<CardViewController> picked = std::exchange(_selectedCardToDeck, {})) {
        picked->DeselectQuiet();
    }
    for (const engine::Ref<SlotViewController>& slot : OpenSlotViews()) {
        slot->DisableHighlightAnimation();
    }
    ShowAllCards();
}

// Places the picked card in the tapped slot. Without a pick, or for a slot that is locked or has
// no saved state, the tap does nothing and a pick stays open. A slot that already holds a card is
// accepted, and its spell is replaced.
void SpellBookView::OnSlotTap(const engine::Ref<SlotViewController>& slot) {
    boot::PlayerModel& player = GameDataService::Instance().Player();
    boot::PlayerProgressModel& progress = GameDataService::Instance().PlayerProgress();
    const DeckSlotState* state = progress.DeckSlotIndexState().Find(slot->Index);
    if (!_selectedCardToDeck || !state || *state == DeckSlotState::Locked) {
        return;
    }
    const boot::SpellId spell = _selectedCardToDeck->SpellCard()->SpellId;
    // Such a card offers no pick; the deck refuses a spell twice.
    if (!engine::Contains(player.SelectedSpells().Values(), spell)) {
        // The two changes belong together: a slot marked as holding a card is drawn by looking up
        // its spell in the player's deck, so a mark without a spell could not be drawn.
        player.SelectCard(spell, slot->Index);
        progress.MarkSlotAsSelected(slot->Index);
        boot::CoroutineHandler::StartRoutine(SaveDeck());
    }
    // Also reached when the spell was already in the deck: nothing is saved then, but the pick
    // still ends.
    CancelSelection();
    Refresh();
}

void SpellBookView::WhenCreated() {
    // A book that cannot be filled must not keep the loading cover over the whole game.
    engine::Guarded([this] {
        // Cards and slots must exist before the first Refresh, which walks both lists. The two
        // init steps append to their lists, so they must run just once.
        InitCardsList();
        InitSlotViews();
        Refresh();
    });
    // Stands outside the guarded block, so the loader is told even if filling the book failed.
    mainScreenLoader->NotifyReady();
}

void SpellBookView::WhenEnabled() {
    // Each refresh is guarded on its own, so a failure while redrawing is handled here and not
    // passed on to whoever raised the event.
    const auto refresh = [this] { engine::Guarded([this] { Refresh(); }); };
    boot::PlayerResourcesModel& resources = boot::GameDataService::Instance().PlayerResources();
    resources.IndividualShardsChanged.SubscribeWhileEnabled(this, refresh);
    resources.UniversalShardsChanged.SubscribeWhileEnabled(this, refresh);
    cardService->SpellUpgraded.SubscribeWhileEnabled(this, refresh);
    // Gold and unlocks change on other pages, and raise none of the events above.
    uiContainer->showStarted.SubscribeWhileEnabled(this, refresh);

    // Bound to both the start of showing and the start of hiding, so a details window left open
    // does not carry over from one visit to the next.
    const auto closeDetails = [this] { engine::Guarded([this] { cardDetailsView->Close(); }); };
    uiContainer->showStarted.SubscribeWhileEnabled(this, closeDetails);
    uiContainer->hideStarted.SubscribeWhileEnabled(this, closeDetails);
    // A pick left open would greet the player with one card when he comes back.
    uiContainer->hideStarted.SubscribeWhileEnabled(this, [this] {
        engine::Guarded([this] {
            if (_selectedCardToDeck) {
                CancelSelection();
            }
        });
    });
}

void SpellBookView::InitCardsList() {
    for (const engine::Ref<SpellCard>& card : cardService->SpellCards()) {
        _cardViews.push_back(CreateCardView(card));
    }
    // Placeholders share the container with the cards but are kept in their own list, so sorting,
    // counting and refreshing pass them by. A count of zero or less creates none.
    for (int i = 0; i < fakeCount; ++i) {
        _fakeCards.push_back(fakeCardPrefab.Instantiate(cardsContainer));
    }
}

void SpellBookView::InitSlotViews() {
    for (int index = 0; index < engine::Count(deckSlots); ++index) {
        const engine::Ref<SlotViewController>& view = deckSlots[index];
        // Slot items are taken to follow one another in the enum: index 0 gives Slot1 and index 2
        // the value two above it. IsDeckSlot then rejects a result that is no deck slot, for
        // instance when there are more views than slot items.
        const auto item =
            static_cast<boot::UnlockItemType>(static_cast<int>(boot::UnlockItemType::Slot1) + index);
        const flow::UnlockData* unlock = flow::IsDeckSlot(item) ? unlocksConfig->Find(item) : nullptr;
        // A slot without an unlock entry gets level 0. The index given here is also the key under
        // which the saved state and the deck's spell are looked up.
        view->Initialize(index, unlock ? unlock->level : 0);
        view->CardTap.Subscribe(this, &SpellBookView::OnSlotTap);
        _slotViews.Add(index, view);
    }
}

// A slot view without a saved state stays hidden, and a saved slot without a view is shown nowhere here.
void SpellBookView::RefreshSlots() {
    const auto& states = GameDataService::Instance().PlayerProgress().DeckSlotIndexState();
    for (const auto& [index, view] : _slotViews) {
        const DeckSlotState* state = states.Find(index);
        view->Owner().SetActive(state != nullptr);
        if (state) {
            // Guarded slot by slot, so one whose saved data cannot be drawn does not keep the
            // others from being refreshed.
            engine::Guarded([&] { RefreshSlot(*view, *state); });
        }
    }
}

void SpellBookView::RefreshSlot(SlotViewController& view, DeckSlotState state) {
    switch (state) {
        case DeckSlotState::Card: {
            const boot::SpellId spell = GameDataService::Instance().Player().SelectedSpells().At(view.Index);
            // A slot marked as Card must have a spell that the service knows. Require turns a
            // missing card into an error, which the guard in RefreshSlots receives.
            return view.SetCard(engine::Require(cardService->GetSpellCard(spell), "spellCard"));
        }
        case DeckSlotState::Empty:
            // Drops the card from an earlier refresh, so an empty slot does not go on referring to
            // a spell that has left it. The locked case does the same.
            view.SpellCard = {};
            return view.SetSlotState(SlotState::Add);
        case DeckSlotState::Locked:
            view.SpellCard = {};
            return view.SetSlotState(SlotState::Locked);
    }
    throw engine::ArgumentOutOfRangeError("slotState");
}

engine::Ref<CardViewController> SpellBookView::CreateCardView(const engine::Ref<SpellCard>& spellCard) {
    const engine::Ref<CardViewController> cardView = cardViewPrefab.Instantiate(cardsContainer);
    cardView->Owner().SetName(engine::EnumName(spellCard->SpellId));
    cardView->Initialize(spellCard);
    cardView->OnInfoButtonTapAction.Subscribe(this, &SpellBookView::ShowCardDetails);
    // The upgrade button on a card opens the details window, just as the info button does; it does
    // not start an upgrade from here.
    cardView->OnUpgradeButtonTapAction.Subscribe(this, &SpellBookView::ShowCardDetails);
    // The lambda holds its own reference to the spell card, so the card stays alive as long as the
    // subscription does.
    cardView->OnSelectButtonTapAction.Subscribe(this, [this, spellCard] { SelectCardToDeck(*spellCard); });
    cardView->OnToggleSelection.Subscribe(this, &SpellBookView::CardViewOnToggleSelection);
    return cardView;
}

// Adds the tutorial's anchors to a card while the scenario is unfinished. The card must carry the
// target's spell, be ready to level up, and have no anchor of that type registered yet. The last
// test is what lets Refresh call this repeatedly without piling up anchors and subscriptions.
void SpellBookView::AddTutorialUIAnchorIfNeed(CardViewController& cardView, const TutorialCard& target) {
    const SpellCard& card = *cardView.SpellCard();
    const tutorial::UIAnchorService& anchors = tutorial::UIAnchorService::Instance();
    if (boot::GameDataService::Instance().Player().IsScenarioComplete(targetScenario->scenarioId) ||
        card.SpellId != target.spellId || card.CardProgress.State != CardState::CanLevelUp ||
        anchors.Find(target.card)) {
        return;
    }
    const engine::Ref<tutorial::UIAnchor> cardAnchor = AddAnchor(cardView.Owner(), target.card);
    cardView.OnToggleSelection.Subscribe(
        cardAnchor.Get(), [cardAnchor](const engine::Ref<CardViewController>&, bool isSelected) {
            // Opening the card counts as the tap that the tutorial waits for; closing it does not.
            if (isSelected) {
                cardAnchor->OnViewTap();
            }
        });
    // Checked apart from the card's anchor, because either of the two may already be registered
    // without the other.
    if (!anchors.Find(target.button)) {
        // The view for the CanLevelUp state must contain a CardUpgradeButtonView whose object also
        // has a ui::Button, as both are used directly.
        const engine::SceneObject& stateView = cardView.GetCardView(CardState::CanLevelUp).Owner();
        engine::SceneObject& button =
            stateView.GetInChildren<CardUpgradeButtonView>(engine::Search::All)->Owner();
        button.Get<ui::Button>()->clicked.Subscribe(AddAnchor(button, target.button).Get(),
                                                    &tutorial::UIAnchor::OnViewTap);
    }
}

void SpellBookView::CardViewOnToggleSelection(const engine::Ref<CardViewController>& cardView,
                                              bool isEnabled) {
    // Runs for both directions of the toggle. When another card is opened it closes the previous
    // one first, so at most one card is open; when the open card is closed, it clears the
    // selection, the scroll and the hover.
    DeselectCurrentSelection();
    if (isEnabled) {
        _currentSelection = cardView;
        ScrollMainToRect(cardView->GetRect());
        invisibleHover->SetActive(true);
    }
}

void SpellBookView::DeselectCurrentSelection() {
    // The field is emptied before the card is deselected, so a nested call finds no selection and
    // cannot deselect the same card twice.
    if (const engine::Ref<CardViewController> selection = std::exchange(_currentSelection, {})) {
        selection->DeselectQuiet();
    }
    // Done even when nothing was selected, so callers can use this method as a plain reset.
    _currentScrollCoroutine.Stop();
    invisibleHover->SetActive(false);
}

void SpellBookView::ScrollMainToRect(engine::Ref<engine::RectTransform> rect) {
    // Two focus scrolls running at once would compete for the same scroll view, so the older one
    // gives way.
    _currentScrollCoroutine.Stop();
    _currentScrollCoroutine = Start(
        common::ScrollViewFocusFunctions::FocusOnItemCoroutine(mainScrollView, std::move(rect), scrollSpeed));
}

void SpellBookView::HideOtherCards(const SpellCard& shown) {
    for (const engine::Ref<CardViewController>& cardView : _cardViews) {
        // Sets both states, so the picked card becomes visible even if an earlier pick had hidden
        // it.
        cardView->Owner().SetActive(cardView->SpellCard()->SpellId == shown.SpellId);
    }
    for (const engine::Ref<engine::SceneObject>& placeholder : _fakeCards) {
        placeholder->SetActive(false);
    }
}

void SpellBookView::ShowAllCards() {
    // Goes over the container's children rather than the card list, which brings back the
    // placeholders hidden by HideOtherCards as well.
    for (const engine::Ref<engine::SceneObject>& card : cardsContainer->Children()) {
        card->SetActive(true);
    }
}

// Collects the slots that may receive a card, whether empty or filled, to switch their highlight.
// The saved states lead the search, so a view without a saved state is left out, and so is a saved
// slot that has no view.
std::vector<engine::Ref<SlotViewController>> SpellBookView::OpenSlotViews() const {
    std::vector<engine::Ref<SlotViewController>> views;
    for (const auto& [index, state] :
         boot::GameDataService::Instance().PlayerProgress().DeckSlotIndexState()) {
        if (const engine::Ref<SlotViewController> view = _slotViews.ValueOr(index);
            view && state != boot::DeckSlotState::Locked) {
            views.push_back(view);
        }
    }
    return views;
}

}  // namespace hero
