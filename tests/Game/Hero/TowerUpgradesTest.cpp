/*
 * Drives the tower tab of the running main screen by taps and checks that prices, values, the
 * badge, saved levels and analytics agree. Expected prices are read from the shipped ladder asset,
 * so the cases follow its data instead of fixed numbers. Gold is set straight on the resources
 * model, purchases go through the buttons, and the results are read back from the services and the
 * views. A last case uses a new player, for whom the tab is still locked.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Control.h"
#include "Engine/Ui/Text.h"
#include "Game/Flow/UIScripts/Navigation/TowerTabNotification.h"
#include "Game/Flow/Unlocks/UnlockHandler.h"
#include "Game/Hero/MetaTowerProgression/TowerProgressionParameterView.h"
#include "Game/Hero/MetaTowerProgression/TowerProgressionService.h"
#include "Game/Hero/MetaTowerProgression/TowerProgressionView.h"
#include "Game/Hero/SpellCards/Views/CardUpgradeButtonView.h"
#include "Support/AnalyticsFile.h"
#include "Support/GameMainScreenTest.h"

namespace {

using namespace boot;
using namespace hero;
using testing::HasSubstr;
using Kind = TowerProgressionParameterType;

constexpr const char* Ladders = TowerProgressionDataHolder::Path;

/// The tower tab of the main screen, on the shipped ladders, as a veteran whose tower is open.
class TowerUpgrades : public support::MainScreenTest {
protected:
    // The save must be in place before Launch reads it, and the tab must be open before a case can
    // tap its Buy buttons.
    void SetUp() override {
        PlantSaveFile("veteran");
        Launch();
        Arrive();
        TapObject("NavBar/TowerTab");
        Wait(0.5);
    }

    static PlayerResourcesModel& Resources() { return Data().PlayerResources(); }
    static int Gold() { return Resources().GetCurrencyBalance(CurrencyType::Soft); }
    // Spending the whole balance first makes the result exact whatever the save held. The cases
    // read the badge and buttons right after this without a wait, so the views have to react to
    // the balance change itself.
    static void SetGold(int gold) {
        Resources().SpendCurrency(CurrencyType::Soft, Gold());
        Resources().AddCurrency(CurrencyType::Soft, gold);
    }
    static int Level(Kind type) { return The<TowerProgressionService>().GetCurrentLevel(type); }
    // The on-ladder flag is dropped here, so a caller can't tell a level past the top from a real
    // row. Ask for a next price only while the ladder has a next level.
    static const TowerProgressionData::FloatProgressionParameter& Row(Kind type, int level) {
        bool isOnLadder = false;
        return engine::LoadAsset<TowerProgressionDataHolder>(Ladders)->Data().GetFloatProgression(type, level,
                                                                                                  isOnLadder);
    }
    static int NextPrice(Kind type) { return Row(type, Level(type) + 1).Price; }

    static engine::SceneObject& Upgrade(Kind type) {
        return The<TowerProgressionView>().GetParamView(type)->Owner();
    }
    // An inactive object gives an empty string, which the top-level case uses as its sign that no
    // next value is left. The path must exist even when hidden.
    static std::string Shown(Kind type, const std::string& path) {
        const auto text = Upgrade(type).Find(path);
        return text->IsActive() ? text->Get<ui::Text>()->GetText() : "";
    }
    static bool IsShown(Kind type, const std::string& path) { return Upgrade(type).Find(path)->IsActive(); }
    static CardUpgradeButtonView& Price(Kind type) {
        return *Upgrade(type).Find("Buy")->Get<CardUpgradeButtonView>();
    }
    // Anything but opaque white counts as red, so a new tint for the affordable state would break
    // this.
    static bool IsPriceRed(Kind type) {
        return Upgrade(type).Find("Buy/Price/Gold")->Get<ui::Text>()->GetColor() != engine::Color{1, 1, 1, 1};
    }
    /// How many rows the badge should count at this balance.
    static std::string Affordable(int gold) {
        const auto types = engine::EnumValues<Kind>();
        // Each price is compared with the whole balance, not with what is left after other
        // purchases: prices of 100, 100 and 200 at 100 gold give "2".
        const auto count = std::ranges::count_if(types, [&](Kind type) { return NextPrice(type) <= gold; });
        return count > 0 ? std::to_string(count) : "";
    }

    /// Empty while the badge is hidden.
    static std::string Badge() {
        const auto label = The<flow::TowerTabNotification>().Owner().Find("Badge/Label");
        return label->IsActive() ? label->Get<ui::Text>()->GetText() : "";
    }

    // Only taps and waits, without checking that anything was bought, so the cases also use it for
    // purchases that must be refused.
    void Buy(Kind type) {
        TapObject(engine::EnumName(type) + "/Buy");
        Wait(0.3);
    }
};

class EachUpgrade : public TowerUpgrades, public testing::WithParamInterface<Kind> {};

TEST_P(EachUpgrade, CostsItsPriceShowsItsBurstAndIsRecountedByTheBadge) {
    const Kind type = GetParam();
    const int price = NextPrice(type);
    SetGold(price - 1);
    EXPECT_FALSE(Price(type).IsUpgradeAvailable());
    EXPECT_TRUE(IsPriceRed(type));
    EXPECT_EQ(Badge(), Affordable(price - 1));
    // A tap while one gold short must change neither level nor balance.
    Buy(type);
    EXPECT_EQ(Level(type), 0);
    EXPECT_EQ(Gold(), price - 1);

    SetGold(price);
    EXPECT_TRUE(Price(type).IsUpgradeAvailable());
    EXPECT_FALSE(IsPriceRed(type));
    EXPECT_EQ(Badge(), Affordable(price));
    // Read before the purchase, because buying turns this next value into the current one under
    // "Values/From".
    const std::string next = Shown(type, "Values/To");
    Buy(type);
    EXPECT_EQ(Level(type), 1);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Shown(type, "Values/From"), next);
    EXPECT_EQ(Badge(), "");
    EXPECT_TRUE(IsShown(type, "Burst"));
    // For Damage the searched text is "param_type":"Damage","new_level_number":1, so the order of
    // the two fields matters too.
    EXPECT_THAT(support::AnalyticsSoFar(),
                HasSubstr(R"("param_type":")" + engine::EnumName(type) + R"(","new_level_number":1)"));
    EXPECT_THAT(Record("tower_progress_data_1.1"), HasSubstr("Level\":1"));
    // The burst was still visible 0.3 seconds after the tap; it has to hide by itself within these
    // three seconds.
    Wait(3);
    EXPECT_FALSE(IsShown(type, "Burst"));
}

INSTANTIATE_TEST_SUITE_P(, EachUpgrade, testing::Values(Kind::AttackSpeed, Kind::Damage, Kind::Radius),
                         [](const auto& info) { return engine::EnumName(info.param); });

TEST_F(TowerUpgrades, AGoldChangeUpdatesEveryRowAndTheBadge) {
    SetGold(0);
    EXPECT_EQ(Badge(), "");
    // The highest of the three prices makes each row affordable on its own, though not all
    // together, hence a badge of 3.
    SetGold(std::max({NextPrice(Kind::AttackSpeed), NextPrice(Kind::Damage), NextPrice(Kind::Radius)}));
    EXPECT_EQ(Badge(), "3");
    for (const Kind type : engine::EnumValues<Kind>()) {
        EXPECT_TRUE(Price(type).IsUpgradeAvailable()) << engine::EnumName(type);
        EXPECT_EQ(Shown(type, "Buy/Price/Gold"), std::to_string(NextPrice(type)));
    }
}

TEST_F(TowerUpgrades, ALadderAtItsTopShowsOnlyItsValueAndSellsNothing) {
    SetGold(1000000);
    int bought = 0;
    // Buys until the next value disappears. The limit of 40 keeps a ladder that never reports its
    // top from looping forever, and the check after it catches a row that showed no next value
    // from the start.
    for (; bought < 40 && Shown(Kind::Damage, "Values/To") != ""; ++bought) {
        Buy(Kind::Damage);
    }
    ASSERT_GT(bought, 0);
    const int top = Level(Kind::Damage);
    EXPECT_FALSE(IsShown(Kind::Damage, "Values/Arrow"));
    EXPECT_TRUE(IsShown(Kind::Damage, "Buy/Max"));
    EXPECT_FALSE(Price(Kind::Damage).IsUpgradeAvailable());
    // The gold left still covers the other two ladders, so only the finished one drops out of the
    // count.
    EXPECT_EQ(Badge(), "2");
    const int gold = Gold();
    Buy(Kind::Damage);
    EXPECT_EQ(Level(Kind::Damage), top);
    EXPECT_EQ(Gold(), gold);

    // Level and gold must come back from the save, not from the running session.
    Restart();
    Arrive();
    EXPECT_EQ(Level(Kind::Damage), top);
    EXPECT_EQ(Gold(), gold);
}

/// A new player, below the tower's level.
class LockedTower : public support::MainScreenTest {};

TEST_F(LockedTower, KeepsItsBadgeHiddenWhateverTheGoldUntilItOpens) {
    Data().PlayerResources().AddCurrency(CurrencyType::Soft, 100000);
    Wait(0.3);
    const engine::SceneObject& tab = The<flow::TowerTabNotification>().Owner();
    EXPECT_FALSE(tab.Get<ui::Control>()->IsInteractable());
    // The view already counts affordable upgrades, so the hidden badge below is due to the lock
    // and not to a lack of gold.
    EXPECT_GT(The<TowerProgressionView>().GetNotificationCount(), 0);
    EXPECT_FALSE(tab.Find("Badge")->IsActive());
    EXPECT_TRUE(drive::Sees("Level 7"));

    // No gold is added after this, so the unlock alone must bring up the badge.
    The<flow::UnlockHandler>().ForceUnlock(UnlockItemType::MetaTower, false);
    Wait(0.3);
    EXPECT_TRUE(tab.Get<ui::Control>()->IsInteractable());
    EXPECT_TRUE(tab.Find("Badge")->IsActive());
}

}  // namespace
