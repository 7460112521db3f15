#include <gmock/gmock.h>

#include "Drive/Sight.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Hero/GearManager/GearManagerView.h"
#include "Game/Hero/GearStats/GearStatsView.h"
#include "Game/Hero/GearSystem/PlayerGear.h"
#include "Game/Hero/GemViews/GemSlotView.h"
#include "Game/Hero/GemsSystem/Inventory.h"
#include "Game/Hero/Page/GemsTabView.h"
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

    template <class T>
    static T& The() {
        return *engine::FindInScene<T>(engine::Search::All);
    }

    static GameDataService& Data() { return GameDataService::Instance(); }
    static GearData& Piece(GearType type) { return Data().GearModel().GetCurrentPresetGearData(type); }

    void Press(const std::string& path) {
        TapObject(path);
        Wait(0.4);
    }

    /// For changes made straight in the record.
    void OpenPage() {
        The<PlayerGear>().Initialize();
        Press("NavBar/HeroTab");
    }
};

TEST_F(HeroPageTest, ClosingTheWindowOrTappingTwiceDoesNotSpoilAnUpgrade) {
    OpenPage();
    Press("HeroGear/Hat");
    The<GearStatsView>().UpgradeTap();
    The<GearStatsView>().UpgradeTap();
    The<GearManagerView>().CloseView();
    Wait(0.5);

    EXPECT_TRUE(Sees("Lvl 2"));
    Restart();
    UntilScene("Meta");
    EXPECT_EQ(Piece(GearType::Hat).Level, 2);
}

TEST_F(HeroPageTest, SlotsAndPriceFollowThePieceThatIsShown) {
    GearData& ring = Piece(GearType::Ring);
    ring.Level = Data().GearProgressions().At(GearType::Ring).Keys().back();
    ring.UnlockedGemSlots = ring.MaxGemCount;
    ring.GemSlots[0] = "withdrawn";
    OpenPage();
    Press("HeroGear/Hat");
    EXPECT_FALSE(Sees("Highest level"));
    Press("ShowGems");
    EXPECT_TRUE(Sees("Unlocked at Hat level"));

    Press("ManagerGrid/Items/ring_fire_relic");
    EXPECT_FALSE(Sees("Unlocked at"));
    Press("Socket1");
    Press("Socket5");
    EXPECT_THAT(ring.GemSlots.Values(), ElementsAre("withdrawn", "ring_fire_relic"));

    Press("ShowUpgrade");
    EXPECT_TRUE(Sees("Highest level"));
    EXPECT_FALSE(Sees("Level up"));
}

TEST_F(HeroPageTest, ABagOf500GemsScrollsWithoutTouchingItsCells) {
    const std::vector<std::string> ids = Data().Gems().Keys();
    for (size_t i = 0; i < 500; ++i) {
        Data().InventoryModel().AddGem(ids[i % ids.size()]);
    }
    OpenPage();
    const engine::SceneObject& tab = The<GemsTabView>().Owner();
    const auto cells = tab.GetAllInChildren<GemSlotView>();
    ASSERT_EQ(cells.size(), std::min<size_t>(ids.size(), 500));
    const engine::Ref<ui::Text> count = cells.front()->Owner().Find("Count")->Get<ui::Text>();
    count->SetText("untouched");

    Drag({270, 820}, {270, 600});
    Wait(1);
    EXPECT_LT(tab.GetInChildren<ui::ScrollView>()->NormalizedPosition().y, 0.99f);
    EXPECT_EQ(tab.GetAllInChildren<GemSlotView>(), cells);
    EXPECT_EQ(count->VisibleText(), "untouched");
}

}  // namespace
}  // namespace hero
