/*
 * Exercises the spell book in the gallery scene: the order of the cards, selection, upgrades and
 * their price, the details window, the tutorial anchors and the choice of cards for the deck. A
 * plain fixture gives access to the book, its window and the record, and a derived one adds the
 * deck slots. Tests set gold, shards and levels straight in the record, tap through the book and
 * then look at both the screen and the data. For the deck they also read the saved text, because a
 * placed card must be stored at once.
 */
#include <gmock/gmock.h>

#include "Drive/Sight.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/Storage/CoroutineHandler.h"
#include "Game/Hero/SpellBook/CompactDetails/CardUpgradeView.h"
#include "Game/Hero/SpellBook/Details/CardEvolutionDetailsView.h"
#include "Game/Hero/SpellBook/Details/UpgradablePropertyView.h"
#include "Game/Hero/SpellBook/SpellBookView.h"
#include "Game/Hero/SpellCards/Slots/SlotViewController.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Hero/SpellCards/Views/CardUpgradeButtonView.h"
#include "Game/Tutorial/Scenario/Anchors/UIAnchor.h"
#include "Support/GameTest.h"

namespace {

using namespace boot;
using namespace hero;
using drive::Sees;
using drive::SeesIn;
using engine::FindInScene;
using testing::ElementsAre;
using testing::HasSubstr;
using tutorial::UIAnchorType;

/// The spell book and its window, in the gallery scene, for a player with the three first cards.
class SpellBook : public support::GameTest {
protected:
    void SetUp() override {
        PlantSaveFile("after-tutorial");
        Open("CardGallery");
        Wait(1);
        // All gold is spent, so an upgrade is affordable only after a test has added the price.
        Resources().SpendCurrency(CurrencyType::Soft, Gold());
    }

    static GameDataService& Data() { return GameDataService::Instance(); }
    static PlayerResourcesModel& Resources() { return Data().PlayerResources(); }
    static int Gold() { return Resources().GetCurrencyBalance(CurrencyType::Soft); }
    static SpellBookView& Book() { return *FindInScene<SpellBookView>(); }
    static engine::SceneObject& Window() { return FindInScene<CardEvolutionDetailsView>()->Owner(); }
    static SpellCard& Card(SpellId spell) { return *FindInScene<SpellCardService>()->GetSpellCard(spell); }
    static std::string Title() { return Window().Find("Frame/Ribbon/Label")->Get<ui::Text>()->GetText(); }
    static engine::Ref<tutorial::IUIAnchor> Anchor(UIAnchorType type) {
        return tutorial::UIAnchorService::Instance().Find(type);
    }

    // The level is raised in the record, without gold or shards. Nothing happens if the card is
    // already there, and the level asked for must not lie above the card's highest, or the loop
    // has no end to reach.
    static void RaiseTo(SpellId spell, int level) {
        while (Card(spell).CardProgress.Level < level) {
            Data().CardProgress().UpgradeCard(spell, Card(spell).MaxLevel());
        }
    }

    void OpenDetails(SpellId spell) {
        FindInScene<CardEvolutionDetailsView>()->ShowDetailsWindow(spell);
        Wait(0.5);
    }

    void Press(const std::string& path) {
        TapObject(path);
        Wait(0.5);
    }
};

TEST_F(SpellBook, SortsByStateThenRarityThenUnlockLevelWithPlaceholdersLast) {
    // MagicBolt is brought to its top level so that it has a state of its own: it must come after
    // the three owned cards that can still rise, and before the cards not yet owned.
    RaiseTo(SpellId::MagicBolt, Card(SpellId::MagicBolt).MaxLevel());
    Data().CardProgress().UnlockCard(SpellId::Katana);
    Resources().AddUniversalShard(RareType::Rare, 1);

    std::vector<std::string> order;
    for (const auto& card : Book().Owner().Find("CardList/Content/Cards")->Children()) {
        order.push_back(card->Name());
    }
    EXPECT_THAT(order, ElementsAre("Katana", "Fireball", "Thunderbolt", "MagicBolt", "Beam", "SpikyLog",
                                   "Wind", "IceBlock", "IceBolt", "FutureCard", "FutureCard", "FutureCard"));
    // The order is read from the objects directly, but the texts are looked for only after a step.
    Step();
    EXPECT_TRUE(Sees("4/12"));
    EXPECT_TRUE(Sees("MAX"));
}

TEST_F(SpellBook, OneCardIsSelectedAtATimeUntilTheListIsDragged) {
    const auto isSelected = [](const std::string& spell) {
        return Book().Owner().Find("CardList/Content/Cards/" + spell + "/View/Selection")->IsActive();
    };
    Press("Cards/Fireball/View/Face");
    Press("Cards/Thunderbolt/View/Face");
    EXPECT_FALSE(isSelected("Fireball"));
    EXPECT_TRUE(isSelected("Thunderbolt"));
    // Dragging the list, and not tapping another card, is what clears the selection here.
    Drag({270, 800}, {270, 600});
    EXPECT_FALSE(isSelected("Thunderbolt"));
}

TEST_F(SpellBook, ARefusedUpgradeNamesGoldBeforeShardsAndSpendsNothing) {
    const auto price = Card(SpellId::Fireball).Progression();
    // The shards must be short from the start. Then both gold and shards are missing at the first
    // tap, and the message shows which is named first.
    ASSERT_FALSE(FindInScene<SpellCardService>()
                     ->CalculateCardUpgradeCost(Card(SpellId::Fireball))
                     .TotalShardsBalance >= price->shardsRequired);
    OpenDetails(SpellId::Fireball);
    Press("Buttons/Upgrade");
    EXPECT_TRUE(Sees("Not enough gold"));
    Press("NotEnoughForCard/Frame/Close");

    // Exactly the price is added, so the gold no longer stands in the way and the unchanged
    // balance proves that nothing was taken.
    Resources().AddCurrency(CurrencyType::Soft, price->goldCost);
    OpenDetails(SpellId::Fireball);
    Press("Buttons/Upgrade");
    EXPECT_TRUE(Sees("Not enough shards"));
    EXPECT_EQ(Gold(), price->goldCost);
    EXPECT_EQ(Card(SpellId::Fireball).CardProgress.Level, 1);
}

TEST_F(SpellBook, UniversalShardsMakeUpThePriceAndTheTopLevelEndsTheOffer) {
    const SpellCard& card = Card(SpellId::Fireball);
    // One level below the top, so the single upgrade below ends the offer.
    RaiseTo(card.SpellId, card.MaxLevel() - 1);
    const int missing =
        card.Progression()->shardsRequired - Resources().GetIndividualShardBalance(card.SpellId);
    Resources().AddCurrency(CurrencyType::Soft, card.Progression()->goldCost);
    // Universal shards of the card's rarity fill exactly the gap. With 50 required and 30 of the
    // card's own, 20 would be added, and 20 is also what the button shows.
    Resources().AddUniversalShard(card.Rarity(), missing);
    OpenDetails(card.SpellId);
    const auto shardPrice = Window().Find("Frame/Content/Buttons/Upgrade/Price/Shards/Count");
    EXPECT_TRUE(shardPrice->IsActive());
    EXPECT_EQ(shardPrice->Get<ui::Text>()->GetText(), std::to_string(missing));
    EXPECT_TRUE(Sees("- 0."));  // the shorter cooldown

    Press("Buttons/Upgrade");
    EXPECT_TRUE(card.IsMaxLevel());
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(Sees("Max level"));
    // From the count, the parent is the shards' part and its parent the whole price, which
    // disappears at the top level.
    EXPECT_FALSE(shardPrice->Parent()->Parent()->IsActive());
    EXPECT_FALSE(Sees("- 0."));
}

// Gold comes in on other pages, and the book hears of it only as it shows again.
TEST_F(SpellBook, GoldEarnedWhileThePageIsHiddenShowsOnItsCardsWhenItShows) {
    const auto fireball = Book().Owner().Find("CardList/Content/Cards/Fireball");
    const auto upgrade = fireball->GetInChildren<CardUpgradeButtonView>(engine::Search::All);
    ASSERT_TRUE(upgrade);
    ASSERT_FALSE(upgrade->IsGoldEnough());
    // The book is a child of the page, and it is the page that is hidden and shown.
    ui::Container& page = *Book().Owner().Parent()->Get<ui::Container>();
    page.Hide();
    Wait(0.5);
    Resources().AddCurrency(CurrencyType::Soft, Card(SpellId::Fireball).Progression()->goldCost);
    Wait(0.5);
    EXPECT_FALSE(upgrade->IsGoldEnough()) << "a hidden page is left alone";
    // No refresh is called by the test; showing the page has to bring the card up to date.
    page.Show();
    Wait(0.5);
    EXPECT_TRUE(upgrade->IsGoldEnough());
}

TEST_F(SpellBook, TheArrowsStepRoundTheOwnedCardsAndEverySpellHasDetails) {
    OpenDetails(SpellId::Fireball);
    std::vector<std::string> titles;
    // With three owned cards, three steps lead back to the start, so every card turns up once and
    // Fireball comes last. One step back must then give the second title. The order among the
    // others is left open.
    for (int i = 0; i < 3; ++i) {
        Press("Buttons/Next");
        titles.push_back(Title());
    }
    EXPECT_THAT(titles, testing::UnorderedElementsAre("Fireball", "Magic Bolt", "Thunderbolt"));
    Press("Buttons/Previous");
    EXPECT_EQ(Title(), titles[1]);

    // The details must open for cards that the player does not own too.
    for (const auto& card : FindInScene<SpellCardService>()->SpellCards()) {
        OpenDetails(card->SpellId);
        EXPECT_TRUE(Sees(Data().SpellEvolutions().At(card->SpellId).front().title));
    }
}

TEST_F(SpellBook, ARowSignsItsChangeAndColoursItByWhetherThatIsGood) {
    OpenDetails(SpellId::MagicBolt);
    UpgradablePropertyView& row = *Window().GetInChildren<UpgradablePropertyView>();
    const auto change = [&](std::optional<int> next,
                            bool growIsGood) -> std::pair<std::string, engine::Color> {
        // The row is filled directly, which lets the test choose numbers that no card needs to
        // have.
        CardUpgradeView::SetSpellProperty(row, {}, "Count", 5, next, growIsGood);
        const auto texts = row.Owner().GetAllInChildren<ui::Text>();
        const auto* text =
            engine::FindIf(texts, [](const auto& each) { return each->GetText().find(' ') == 1; });
        return text ? std::pair((*text)->GetText(), (*text)->GetColor())
                    : std::pair(std::string(), engine::Color());
    };
    const auto [gain, good] = change(8, true);
    const auto [loss, bad] = change(3, true);
    // From 5 to 8 is a gain of 3, from 5 to 3 a loss of 2. The sign follows the numbers, while the
    // colour also depends on whether growth is good, so the two checks with false swap the colours
    // and keep the texts.
    EXPECT_EQ(gain, "+ 3");
    EXPECT_EQ(loss, "- 2");
    EXPECT_NE(good, bad);
    EXPECT_EQ(change(3, false), std::pair(loss, good));
    EXPECT_EQ(change(8, false), std::pair(gain, bad));
    EXPECT_EQ(change(5, true).first, "");
    // An unchanged value and a missing next value both leave the row without a change.
    EXPECT_EQ(change(std::nullopt, true).first, "");
}

TEST_F(SpellBook, OwnedCardsGetTutorialAnchorsThatReportTheirTaps) {
    EXPECT_FALSE(Anchor(UIAnchorType::SpellBookPage_MagicBoltCard));
    // The anchor appears only once this scenario is complete and the book has been refreshed.
    // IceBlock gets none, as the player does not own it.
    Data().Player().MarkScenarioAsComplete(ScenarioId::SpellBookMetaScenario, false);
    Resources().AddIndividualShard(SpellId::MagicBolt, 100);
    Book().Refresh();
    EXPECT_FALSE(Anchor(UIAnchorType::SpellBookPage_IceBlockCard));

    std::vector<UIAnchorType> taps;
    for (const UIAnchorType type :
         {UIAnchorType::SpellBookPage_MagicBoltCard, UIAnchorType::SpellBookPage_MagicBoltUpgradeButton,
          UIAnchorType::CardDetails_UpgradeButton}) {
        // The type is captured by value because each handler must keep its own, while the list is
        // shared to record the order of the taps.
        Anchor(type)->OnTap.Subscribe(&Book(), [&taps, type] { taps.push_back(type); });
    }
    Step();
    Press("Cards/MagicBolt/View/Face");
    // The button on the selected card opens the details, and only the button there makes the last
    // tap.
    Press("Cards/MagicBolt/View/Selection/Upgrade");
    Press("Buttons/Upgrade");
    EXPECT_THAT(taps, ElementsAre(UIAnchorType::SpellBookPage_MagicBoltCard,
                                  UIAnchorType::SpellBookPage_MagicBoltUpgradeButton,
                                  UIAnchorType::CardDetails_UpgradeButton));
}

/// The deck of that save: Magic Bolt in slot 0, slot 1 empty, slots 2 and 3 locked.
class DeckChoice : public SpellBook {
protected:
    // Indexes count from 0, but the objects are named from 1: index 0 is Slot1.
    static engine::SceneObject& Slot(int index) {
        return *Book().Owner().Find("CardList/Content/Deck/Slots/Slot" + std::to_string(index + 1));
    }
    static bool Glows(int index) { return Slot(index).Find("Highlight")->IsActive(); }
    static bool Shown(const std::string& spell) {
        return Book().Owner().Find("CardList/Content/Cards/" + spell)->IsActive();
    }
    // Copied into plain pairs, so that a test can compare slots and spells as a list.
    static std::vector<std::pair<int, SpellId>> Deck() {
        const auto& deck = Data().Player().SelectedSpells();
        return {deck.begin(), deck.end()};
    }
    static std::vector<DeckSlotState> SlotStates() {
        return Data().PlayerProgress().DeckSlotIndexState().Values();
    }

    static ui::Button& UseButton(const std::string& spell) {
        return *Book()
                    .Owner()
                    .Find("CardList/Content/Cards/" + spell + "/View/Selection/Use")
                    ->Get<ui::Button>();
    }

    // The face is tapped first, since the Use button belongs to the part that appears with the
    // selection.
    void Pick(const std::string& spell) {
        Press("Cards/" + spell + "/View/Face");
        Press("Cards/" + spell + "/View/Selection/Use");
    }
};

TEST_F(DeckChoice, APickShowsTheCardAloneAndLightsOnlyTheOpenSlots) {
    ASSERT_THAT(Deck(), ElementsAre(std::pair(0, SpellId::MagicBolt)));
    Pick("Fireball");
    EXPECT_TRUE(Shown("Fireball"));
    EXPECT_FALSE(Shown("MagicBolt"));
    EXPECT_TRUE(Sees("Tap a glowing slot"));
    // Slot 0 glows although it holds a card, because a pick may replace it. The locked slots stay
    // dark.
    EXPECT_THAT((std::vector{Glows(0), Glows(1), Glows(2), Glows(3)}), ElementsAre(true, true, false, false));
    EXPECT_TRUE(Sees("Level 5")) << "a locked slot says when it opens";

    Press("Cancel");
    EXPECT_FALSE(Sees("Tap a glowing slot"));
    EXPECT_TRUE(Shown("MagicBolt"));
    EXPECT_FALSE(Glows(0) || Glows(1));
}

/// A tap on an open slot, and the deck that it leaves.
struct Placing {
    const char* what;
    int slot;
    std::vector<std::pair<int, SpellId>> deck;
    // The saved text maps slot indexes to spell numbers, where 5 is Magic Bolt and 1 is Fireball.
    std::string savedDeck;
    std::vector<DeckSlotState> states;
};

// GoogleTest finds this function by its name and argument and prints the case's name, not its raw
// bytes.
void PrintTo(const Placing& placing, std::ostream* out) {
    *out << placing.what;
}

class DeckPlacing : public DeckChoice, public testing::WithParamInterface<Placing> {};

TEST_P(DeckPlacing, PutsThePickedCardThereSavesAtOnceAndGivesTheFormerCardBackToTheBook) {
    const Placing& c = GetParam();
    Pick("Fireball");
    Press(fmt::format("Slot{}/Highlight", c.slot + 1));
    EXPECT_THAT(Deck(), testing::ElementsAreArray(c.deck));
    EXPECT_THAT(SlotStates(), testing::ElementsAreArray(c.states));
    // The expected text ends with its closing brace, so a further slot left in the saved deck
    // would fail the check.
    EXPECT_THAT(Record("player_data_1.1"), HasSubstr(R"("SelectedSpellSlotIndex":)" + c.savedDeck));
    // In both cases the slot that was tapped must be saved with state 1, the one for a slot with a
    // card.
    EXPECT_THAT(Record("player_progress_data_1.1"), HasSubstr(fmt::format(R"("{}":1)", c.slot)));

    EXPECT_FALSE(Sees("Tap a glowing slot")) << "the pick has ended";
    EXPECT_FALSE(Glows(0) || Glows(1));
    EXPECT_TRUE(Shown("MagicBolt"));
    EXPECT_TRUE(SeesIn(fmt::format("Slot{}", c.slot + 1), "Fireball"));
    EXPECT_FALSE(UseButton("Fireball").IsInteractable());
    // Magic Bolt can be used again only if Fireball took its place in slot 0. Placed in slot 1,
    // Fireball leaves it in the deck.
    EXPECT_EQ(UseButton("MagicBolt").IsInteractable(), c.slot == 0)
        << "only a card out of the deck is offered";
}

// The first case fills the empty slot and keeps Magic Bolt; the second replaces Magic Bolt and
// leaves slot 1 empty. The last argument turns the description into the test's name, so it must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Slots, DeckPlacing,
                         testing::Values(Placing{"AnEmptySlot",
                                                 1,
                                                 {{0, SpellId::MagicBolt}, {1, SpellId::Fireball}},
                                                 R"({"0":5,"1":1})",
                                                 {DeckSlotState::Card, DeckSlotState::Card,
                                                  DeckSlotState::Locked, DeckSlotState::Locked}},
                                         Placing{"TheFirstSlotWhoseCardGoesBack",
                                                 0,
                                                 {{0, SpellId::Fireball}},
                                                 R"({"0":1})",
                                                 {DeckSlotState::Card, DeckSlotState::Empty,
                                                  DeckSlotState::Locked, DeckSlotState::Locked}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(DeckChoice, ALockedSlotTakesNoCardAndACancelledPickChangesNothing) {
    // Both records are read before the pick, so the comparison at the end covers the refused tap
    // as well as the cancelled pick.
    const std::string savedDeck = Record("player_data_1.1");
    const std::string savedSlots = Record("player_progress_data_1.1");
    Pick("Fireball");
    // The handler is called directly, because a locked slot has no lit highlight to tap.
    Book().OnSlotTap(Slot(2).Get<SlotViewController>());
    Step();
    EXPECT_TRUE(Sees("Tap a glowing slot")) << "the pick waits for an open slot";
    EXPECT_THAT(Deck(), ElementsAre(std::pair(0, SpellId::MagicBolt)));

    Press("Cancel");
    // Slot 1 is open and would take a card, so only the ended pick can be the reason that the deck
    // stays the same.
    Book().OnSlotTap(Slot(1).Get<SlotViewController>());  // a tap that comes too late
    Wait(0.5);
    EXPECT_THAT(Deck(), ElementsAre(std::pair(0, SpellId::MagicBolt)));
    EXPECT_THAT(SlotStates(), ElementsAre(DeckSlotState::Card, DeckSlotState::Empty, DeckSlotState::Locked,
                                          DeckSlotState::Locked));
    EXPECT_EQ(Record("player_data_1.1"), savedDeck);
    EXPECT_EQ(Record("player_progress_data_1.1"), savedSlots);
}

TEST_F(DeckChoice, LeavingThePageEndsThePickAndAnUnlockStillFillsAnEmptySlot) {
    Pick("Fireball");
    ui::Container& page = *Book().Owner().Parent()->Get<ui::Container>();
    page.Hide();
    Wait(0.5);
    page.Show();
    Wait(0.5);
    EXPECT_TRUE(Shown("MagicBolt"));
    EXPECT_FALSE(Glows(1));

    // UnlockCard returns a routine that has to be started. It puts the new card into slot 1, the
    // empty one, without any pick.
    CoroutineHandler::StartRoutine(FindInScene<SpellCardService>()->UnlockCard(SpellId::Katana));
    Wait(0.5);
    Book().Refresh();
    EXPECT_THAT(Deck(), ElementsAre(std::pair(0, SpellId::MagicBolt), std::pair(1, SpellId::Katana)));
    EXPECT_TRUE(SeesIn("Slot2", "Katana"));
}

}  // namespace
