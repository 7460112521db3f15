/*
 * Drives the hero page in the Meta scene from a planted save: upgrades, sockets, presets, the gem
 * bag and the marks on tabs and buttons. Tests either tap through the page or change the record
 * directly and then open the page, and compare the visible texts with the record. One test follows
 * the gear into a match, where the tower and the castle must show the numbers that the page's data
 * promise. Most steps need a short wait after a tap, which Press includes.
 */
#include <gmock/gmock.h>

#include "Drive/Sight.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Text.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Casting/AutoTower/AutoCaster.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Casting/AutoTower/Spells/SpellBase.h"
#include "Game/Casting/AutoTower/Spells/SpellParams.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerBase.h"
#include "Game/Flow/Initializations/LevelStartup.h"
#include "Game/Flow/Launcher/GameLauncher.h"
#include "Game/Hero/GearManager/GearManagerView.h"
#include "Game/Hero/GearStats/GearParamsView.h"
#include "Game/Hero/GearStats/GearRequiredResourcesView.h"
#include "Game/Hero/GearStats/GearStatsView.h"
#include "Game/Hero/GearSystem/PlayerGear.h"
#include "Game/Hero/GemViews/GemSlotView.h"
#include "Game/Hero/GemsSystem/Inventory.h"
#include "Game/Hero/Page/GemsTabView.h"
#include "Game/Hero/Page/HeroGearView.h"
#include "Game/Hero/Page/HeroPage.h"
#include "Game/Hero/Page/HeroTabNotification.h"
#include "Game/Hero/Page/PresetsButtons.h"
#include "Game/Hero/SpellBook/Details/CardEvolutionDetailsView.h"
#include "Support/GameTest.h"

namespace hero {
namespace {

using namespace boot;
using namespace testing;
using drive::Sees;

class HeroPageTest : public support::GameTest {
protected:
    void SetUp() override {
        PlantSaveFile("hero");
        Open("Meta");
        Wait(2);
    }

    // The result is dereferenced unchecked, so a test may ask only for a type that the current
    // scene holds. After Restart the scene has to be awaited first.
    template <class T>
    static T& The() {
        return *engine::FindInScene<T>(engine::Search::All);
    }

    static GameDataService& Data() { return GameDataService::Instance(); }
    // This is a reference into the record for the preset in use, so a write through it changes the
    // data itself, past PlayerGear.
    static GearData& Piece(GearType type) { return Data().GearModel().GetCurrentPresetGearData(type); }

    void Press(const std::string& path) {
        TapObject(path);
        Wait(0.4);
    }

    /// For changes made straight in the record.
    void OpenPage() {
        // PlayerGear takes up direct changes to the record only when it is initialized again, so
        // this comes before the page is shown.
        The<PlayerGear>().Initialize();
        Press("NavBar/HeroTab");
    }
};

TEST_F(HeroPageTest, ClosingTheWindowOrTappingTwiceDoesNotSpoilAnUpgrade) {
    OpenPage();
    Press("HeroGear/Hat");
    The<GearStatsView>().UpgradeTap();
    // There is no wait between the taps and the closing, so both come before the first upgrade has
    // had time to finish. Level 2 proves that one of the taps counted, and only one.
    The<GearStatsView>().UpgradeTap();
    The<GearManagerView>().CloseView();
    Wait(0.5);

    EXPECT_TRUE(Sees("Lvl 2"));
    // Reading the level after a restart shows that the upgrade was saved and not just displayed.
    Restart();
    UntilScene("Meta");
    EXPECT_EQ(Piece(GearType::Hat).Level, 2);
}

TEST_F(HeroPageTest, SlotsAndPriceFollowThePieceThatIsShown) {
    GearData& ring = Piece(GearType::Ring);
    // The last key is the ring's highest level, so the ring has no next price to show, while the
    // hat still has one.
    ring.Level = Data().GearProgressions().At(GearType::Ring).Keys().back();
    ring.UnlockedGemSlots = ring.MaxGemCount;
    ring.GemSlots[0] = "withdrawn";
    OpenPage();
    Press("HeroGear/Hat");
    EXPECT_FALSE(Sees("Highest level"));
    Press("ShowGems");
    EXPECT_TRUE(Sees("Unlocked at Hat level"));

    // Choosing a ring gem while the hat is shown turns the window to the ring. All of its slots
    // are open, so the notes about locked ones must go.
    Press("ManagerGrid/Items/ring_fire_relic");
    EXPECT_FALSE(Sees("Unlocked at"));
    // The first socket holds an id that no gem has, so this tap must place nothing. The gem stays
    // chosen, and the fifth socket takes it.
    Press("Socket1");
    Press("Socket5");
    EXPECT_THAT(ring.GemSlots.Values(), ElementsAre("withdrawn", "ring_fire_relic"));

    Press("ShowUpgrade");
    EXPECT_TRUE(Sees("Highest level"));
    EXPECT_FALSE(Sees("Level up"));
}

TEST_F(HeroPageTest, TheStatLinesAndThePriceWriteOpaqueColoursWithTheirAlpha) {
    OpenPage();
    Press("HeroGear/Hat");
    std::vector<engine::Ref<ui::Text>> texts;
    for (const auto& line : engine::FindAllInScene<GearParamView>()) {
        // A stat line has its text on its own object, a price in a child.
        texts.push_back(line->Owner().Get<ui::Text>());
    }
    for (const auto& price : engine::FindAllInScene<GearRequiredItemView>()) {
        texts.push_back(price->Owner().GetInChildren<ui::Text>());
    }
    std::vector<std::string> colors;
    for (const auto& text : texts) {
        const std::string& markup = text->GetText();
        // Each colour begins 7 characters after the match, behind "color=#", and ends at a closing
        // bracket or a space. Eight digits are expected, the last two being the alpha.
        for (size_t at = markup.find("color=#"); at != std::string::npos;
             at = markup.find("color=#", at + 1)) {
            colors.push_back(markup.substr(at + 7, markup.find_first_of("> ", at) - at - 7));
        }
    }
    EXPECT_THAT(colors, Contains("8FE85AFF"));  // the next level and attack
    EXPECT_THAT(colors, Contains("FFFFFFFF"));  // the price
    // This check would also pass for an empty list; the two before it make sure that there are
    // colours.
    EXPECT_THAT(colors, Each(SizeIs(8)));
}

TEST_F(HeroPageTest, ABagOf500GemsScrollsWithoutTouchingItsCells) {
    const std::vector<std::string> ids = Data().Gems().Keys();
    for (size_t i = 0; i < 500; ++i) {
        // The ids are taken in turn, so with fewer than 500 ids some gems are repeated. Copies
        // share a cell, hence the smaller of the two numbers as the count of cells.
        Data().InventoryModel().AddGem(ids[i % ids.size()]);
    }
    OpenPage();
    const engine::SceneObject& tab = The<GemsTabView>().Owner();
    const auto cells = tab.GetAllInChildren<GemSlotView>();
    ASSERT_EQ(cells.size(), std::min<size_t>(ids.size(), 500));
    const engine::Ref<ui::Text> count = cells.front()->Owner().Find("Count")->Get<ui::Text>();
    // The marker stands in for the real count. Any refresh of the cell during the drag would write
    // over it.
    count->SetText("untouched");

    Drag({270, 820}, {270, 600});
    Wait(1);
    // This shows that the list has really moved; without it the two checks below could pass on a
    // drag that missed.
    EXPECT_LT(tab.GetInChildren<ui::ScrollView>()->NormalizedPosition().y, 0.99f);
    EXPECT_EQ(tab.GetAllInChildren<GemSlotView>(), cells);
    EXPECT_EQ(count->VisibleText(), "untouched");
}

TEST_F(HeroPageTest, TheNextMatchHasTheStatedDamageAndStartBonuses) {
    OpenPage();
    Press("HeroGear/Weapon");
    // The weapon is raised first, as the attack worked out below uses its row for level 2.
    Press("LevelUp");
    Press("ShowGems");
    const auto socket = [&](const std::string& id, const std::string& slot) {
        Press("ManagerGrid/Items/" + id);
        Press(slot);
        return Data().Gems().At(id);
    };
    const GemRow might = socket("hat_attack_epic", "Socket1");
    const GemRow haste = socket("hat_magicbolt_haste_mythic", "Socket2");
    const GemRow ward = socket("robe_ward_uncommon", "Socket1");
    const GemRow bolt = socket("weapon_magicbolt_uncommon", "Socket1");
    Press("GearManager/Close");

    // The expected numbers are worked out from the tables and not read from the page, so that page
    // and match are checked against a third source.
    const float attack = 100 + PlayerGear::GetGearProgression(GearType::Weapon, 2)->attack + might.value;
    EXPECT_THAT(drive::VisibleTexts(), Contains(std::to_string(engine::RoundToInt(attack))));
    const auto row =
        MetaGameContext::Instance()->SpellCollectionConfig()->GetSpell(SpellId::MagicBolt)->GetProgression(1);
    // The gem raises the base damage, and the attack then applies as a percentage. With a base of
    // 20, a gem of 10 and an attack of 150, the result is 20 * 1.1 * 1.5 = 33.
    const float damage = row->baseDamage * (1 + bolt.value / 100) * attack / 100;
    // The value of a haste gem is negative, so -10 would turn 2 seconds into 1.8.
    const float cooldown = row->cooldownTime * (1 + haste.value / 100);
    const int health = Data().PlayerProgress().GetMaxHealthPoints() + engine::RoundToInt(ward.value);

    Press("NavBar/SpellBookTab");
    The<CardEvolutionDetailsView>().ShowDetailsWindow(SpellId::MagicBolt);
    Wait(0.5);
    // The texts are collected before the match starts, as the window belongs to the scene that is
    // left.
    const std::vector<std::string> details = drive::VisibleTexts();

    The<flow::GameLauncher>().StartSinglePlayer();
    UntilScene("Core");
    Until([] { return The<flow::LevelStartup>().IsInitialized(); }, "the match to start");
    const auto context = CoreGameContext::Instance();
    const auto tower = context->AutoCaster()->GetSpellTower(SpellId::MagicBolt);
    ASSERT_TRUE(tower);
    EXPECT_NEAR(tower->Spell().GetParams().damage, damage, 0.5f);
    // The window must state the tower's own number, written the same way, whereas the check above
    // allows half a point of rounding.
    EXPECT_THAT(details, Contains(engine::Format("{0}", tower->Spell().GetParams().damage)));
    EXPECT_FLOAT_EQ(tower->State().TowerParams.cooldown, cooldown);
    EXPECT_EQ(context->LevelViewLinks()->CastleHealth()->MaxHealth(), health);
}

TEST_F(HeroPageTest, TheMarksFollowThePresetInUseAndWhatIsLeftToMerge) {
    OpenPage();
    const auto marked = [] {
        std::vector<std::string> names;
        for (const std::string name : {"Preset1", "Preset2", "Preset3"}) {
            const auto image = The<PresetsButtons>().Owner().Find(name)->Get<ui::Image>();
            // The preset in use is recognized by the picture on its button.
            if (image->GetSprite().Path().ends_with("square-gold.svg")) {
                names.push_back(name);
            }
        }
        return names;
    };
    const auto mergeBadge = [] { return The<GemsTabView>().Owner().Find("Merge/MergeBadge")->IsActive(); };
    EXPECT_THAT(marked(), ElementsAre("Preset1"));
    EXPECT_TRUE(mergeBadge()) << "five common boots gems";

    Press("Preset2");
    EXPECT_THAT(marked(), ElementsAre("Preset2"));
    Press("BagGrid/Items/boots_wind_common");
    // The gem goes into preset 2. It leaves four of the five copies to merge, one too few for a
    // pack.
    Press("Socket1");
    Press("GearManager/Close");
    EXPECT_FALSE(mergeBadge()) << "one of the five is in a socket now";
}

TEST_F(HeroPageTest, WithoutTheMainScreensServicesThePageKeepsWhatItShows) {
    OpenPage();
    const auto cells = [] { return The<GemsTabView>().Owner().GetAllInChildren<GemSlotView>().size(); };
    const size_t before = cells();
    const engine::Ref<ui::Text> attack = The<HeroGearView>().Owner().Find("Attack/Amount")->Get<ui::Text>();
    // The gem is added to the record alone. The page learns of it only by a refresh, so the number
    // of cells shows whether one took place.
    Data().InventoryModel().AddGem("boots_attack_rare");
    attack->SetText("kept");

    MetaGameContext::Clear();
    The<HeroPage>().Refresh();
    EXPECT_EQ(cells(), before);
    EXPECT_EQ(attack->GetText(), "kept");
    // Called for its effect: it brings the services back, and the next refresh fills the page
    // again.
    MetaGameContext::Instance();
    The<HeroPage>().Refresh();
    EXPECT_EQ(cells(), before + 1);
    EXPECT_NE(attack->GetText(), "kept");
}

TEST_F(HeroPageTest, TheTabCountsNewGemsAndAffordableUpgrades) {
    const auto badge = [] { return The<HeroTabNotification>().Owner().Find("Badge/Label")->Get<ui::Text>(); };
    EXPECT_TRUE(badge()->Owner().IsActive());
    EXPECT_EQ(badge()->VisibleText(), "4") << "two new gems, the hat and the weapon";

    PlayerResourcesModel& resources = Data().PlayerResources();
    resources.SpendCurrency(CurrencyType::Soft, resources.GetCurrencyBalance(CurrencyType::Soft));
    // Spending gold does not start a new count, so the two upgrades are still included. The next
    // gem marked as seen does start one: one new gem and no affordable upgrade make 1.
    EXPECT_EQ(badge()->VisibleText(), "4") << "gold alone waits for the next count";
    The<Inventory>().MarkAsSeen("hat_attack_epic");
    EXPECT_EQ(badge()->VisibleText(), "1");
    The<Inventory>().MarkAsSeen("ring_fire_relic");
    EXPECT_FALSE(badge()->Owner().IsActive());
}

}  // namespace
}  // namespace hero
