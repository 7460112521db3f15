#include <gmock/gmock.h>

#include "Drive/Sight.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Hero/SpellBook/CompactDetails/CardUpgradeView.h"
#include "Game/Hero/SpellBook/Details/CardEvolutionDetailsView.h"
#include "Game/Hero/SpellBook/Details/UpgradablePropertyView.h"
#include "Game/Hero/SpellBook/SpellBookView.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Tutorial/Scenario/Anchors/UIAnchor.h"
#include "Support/GameTest.h"

namespace {

using namespace boot;
using namespace hero;
using drive::Sees;
using engine::FindInScene;
using testing::ElementsAre;
using tutorial::UIAnchorType;

/// The spell book and its window, in the gallery scene, for a player with the three first cards.
class SpellBook : public support::GameTest {
protected:
    void SetUp() override {
        PlantSaveFile("after-tutorial");
        Open("CardGallery");
        Wait(1);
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
    RaiseTo(SpellId::MagicBolt, Card(SpellId::MagicBolt).MaxLevel());
    Data().CardProgress().UnlockCard(SpellId::Katana);
    Resources().AddUniversalShard(RareType::Rare, 1);

    std::vector<std::string> order;
    for (const auto& card : Book().Owner().Find("CardList/Cards")->Children()) {
        order.push_back(card->Name());
    }
    EXPECT_THAT(order, ElementsAre("Katana", "Fireball", "Thunderbolt", "MagicBolt", "Beam", "SpikyLog",
                                   "Wind", "IceBlock", "IceBolt", "FutureCard", "FutureCard", "FutureCard"));
    Step();
    EXPECT_TRUE(Sees("4/12"));
    EXPECT_TRUE(Sees("MAX"));
}

TEST_F(SpellBook, OneCardIsSelectedAtATimeUntilTheListIsDragged) {
    const auto isSelected = [](const std::string& spell) {
        return Book().Owner().Find("CardList/Cards/" + spell + "/View/Selection")->IsActive();
    };
    Press("Cards/Fireball/View/Face");
    Press("Cards/Thunderbolt/View/Face");
    EXPECT_FALSE(isSelected("Fireball"));
    EXPECT_TRUE(isSelected("Thunderbolt"));
    Drag({270, 800}, {270, 600});
    EXPECT_FALSE(isSelected("Thunderbolt"));
}

TEST_F(SpellBook, ARefusedUpgradeNamesGoldBeforeShardsAndSpendsNothing) {
    const auto price = Card(SpellId::Fireball).Progression();
    ASSERT_FALSE(FindInScene<SpellCardService>()
                     ->CalculateCardUpgradeCost(Card(SpellId::Fireball))
                     .TotalShardsBalance >= price->shardsRequired);
    OpenDetails(SpellId::Fireball);
    Press("Buttons/Upgrade");
    EXPECT_TRUE(Sees("Not enough gold"));
    Press("NotEnoughForCard/Frame/Close");

    Resources().AddCurrency(CurrencyType::Soft, price->goldCost);
    OpenDetails(SpellId::Fireball);
    Press("Buttons/Upgrade");
    EXPECT_TRUE(Sees("Not enough shards"));
    EXPECT_EQ(Gold(), price->goldCost);
    EXPECT_EQ(Card(SpellId::Fireball).CardProgress.Level, 1);
}

TEST_F(SpellBook, UniversalShardsMakeUpThePriceAndTheTopLevelEndsTheOffer) {
    const SpellCard& card = Card(SpellId::Fireball);
    RaiseTo(card.SpellId, card.MaxLevel() - 1);
    const int missing =
        card.Progression()->shardsRequired - Resources().GetIndividualShardBalance(card.SpellId);
    Resources().AddCurrency(CurrencyType::Soft, card.Progression()->goldCost);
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
    EXPECT_FALSE(shardPrice->Parent()->Parent()->IsActive());
    EXPECT_FALSE(Sees("- 0."));
}

TEST_F(SpellBook, TheArrowsStepRoundTheOwnedCardsAndEverySpellHasDetails) {
    OpenDetails(SpellId::Fireball);
    std::vector<std::string> titles;
    for (int i = 0; i < 3; ++i) {
        Press("Buttons/Next");
        titles.push_back(Title());
    }
    EXPECT_THAT(titles, testing::UnorderedElementsAre("Fireball", "Magic Bolt", "Thunderbolt"));
    Press("Buttons/Previous");
    EXPECT_EQ(Title(), titles[1]);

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
        CardUpgradeView::SetSpellProperty(row, {}, "Count", 5, next, growIsGood);
        const auto texts = row.Owner().GetAllInChildren<ui::Text>();
        const auto* text =
            engine::FindIf(texts, [](const auto& each) { return each->GetText().find(' ') == 1; });
        return text ? std::pair((*text)->GetText(), (*text)->GetColor())
                    : std::pair(std::string(), engine::Color());
    };
    const auto [gain, good] = change(8, true);
    const auto [loss, bad] = change(3, true);
    EXPECT_EQ(gain, "+ 3");
    EXPECT_EQ(loss, "- 2");
    EXPECT_NE(good, bad);
    EXPECT_EQ(change(3, false), std::pair(loss, good));
    EXPECT_EQ(change(8, false), std::pair(gain, bad));
    EXPECT_EQ(change(5, true).first, "");
    EXPECT_EQ(change(std::nullopt, true).first, "");
}

TEST_F(SpellBook, OwnedCardsGetTutorialAnchorsThatReportTheirTaps) {
    EXPECT_FALSE(Anchor(UIAnchorType::SpellBookPage_MagicBoltCard));
    Data().Player().MarkScenarioAsComplete(ScenarioId::SpellBookMetaScenario, false);
    Resources().AddIndividualShard(SpellId::MagicBolt, 100);
    Book().Refresh();
    EXPECT_FALSE(Anchor(UIAnchorType::SpellBookPage_IceBlockCard));

    std::vector<UIAnchorType> taps;
    for (const UIAnchorType type :
         {UIAnchorType::SpellBookPage_MagicBoltCard, UIAnchorType::SpellBookPage_MagicBoltUpgradeButton,
          UIAnchorType::CardDetails_UpgradeButton}) {
        Anchor(type)->OnTap.Subscribe(&Book(), [&taps, type] { taps.push_back(type); });
    }
    Step();
    Press("Cards/MagicBolt/View/Face");
    Press("Cards/MagicBolt/View/Selection/Upgrade");
    Press("Buttons/Upgrade");
    EXPECT_THAT(taps, ElementsAre(UIAnchorType::SpellBookPage_MagicBoltCard,
                                  UIAnchorType::SpellBookPage_MagicBoltUpgradeButton,
                                  UIAnchorType::CardDetails_UpgradeButton));
}

}  // namespace
