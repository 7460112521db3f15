#include <gmock/gmock.h>

#include "Drive/Sight.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Hero/MetaTowerProgression/TowerProgressionService.h"
#include "Game/Hero/MetaTowerProgression/TowerProgressionView.h"
#include "Support/GameTest.h"

namespace {

using namespace boot;
using namespace hero;
using engine::FindInScene;

class TowerUpgrades : public support::GameTest {
protected:
    static PlayerResourcesModel& Resources() { return GameDataService::Instance().PlayerResources(); }
    static int Gold() { return Resources().GetCurrencyBalance(CurrencyType::Soft); }
    static int DamageLevel() {
        return FindInScene<TowerProgressionService>()->GetCurrentLevel(TowerProgressionParameterType::Damage);
    }

    /// Empty while the badge is hidden.
    static std::string Badge() {
        const auto label =
            FindInScene<TowerProgressionView>()->Owner().Parent()->Find("Tabs/TowerTab/Badge/Label");
        return label->IsActive() ? label->Get<ui::Text>()->GetText() : "";
    }

    void BuyDamage() {
        TapObject("Damage/Buy");
        Wait(0.3);
    }
};

TEST_F(TowerUpgrades, LevelsCostGoldEndAtTheTopAndOutlastARestart) {
    AddFile("dev/tower/Ladders.json", R"({"type": "hero::TowerProgressionDataHolder", "data": {
        "attackSpeedProgression": [{"Value": 1}, {"Value": 1.1, "Price": 150}],
        "damageProgression": [{"Value": 10}, {"Value": 12, "Price": 100}], "radiusProgression": [{"Value": 5}]}})");
    PlantSaveFile("after-tutorial");
    Open("TowerUpgrades");
    Wait(0.5);
    Resources().SpendCurrency(CurrencyType::Soft, Gold());
    Resources().AddCurrency(CurrencyType::Soft, 99);
    BuyDamage();
    EXPECT_EQ(DamageLevel(), 0);
    EXPECT_EQ(Badge(), "");

    Resources().AddCurrency(CurrencyType::Soft, 201);
    EXPECT_EQ(Badge(), "2");
    BuyDamage();
    BuyDamage();
    EXPECT_EQ(Badge(), "1");

    Restart();
    UntilText("x1.1");
    EXPECT_EQ(DamageLevel(), 1);
    EXPECT_EQ(Gold(), 200);
}

}  // namespace
