/*
 * Plays gem chests in the launched game, from the purchase to the result window. Some tests hand
 * their own bundle or gem list straight to the purchase and reward code; others buy through the
 * store controller and go on with the buttons of the result window. What ties them together is the
 * saved open counter of the bundle, which purchases advance and which decides when the guaranteed
 * gem is due.
 */
#include <gmock/gmock.h>

#include "Engine/Ui/Container.h"
#include "Game/Store/Catalog/ProductProvider.h"
#include "Game/Store/GemBundles/GemBundleOfferView.h"
#include "Game/Store/GemBundles/GemBundleOpenResultView.h"
#include "Game/Store/GemBundles/GemBundlePurchase.h"
#include "Game/Store/StoreController.h"
#include "Support/AnalyticsFile.h"
#include "Support/GameMainScreenTest.h"

namespace {

using namespace store;
using boot::RareType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class GemBundles : public support::MainScreenTest {
protected:
    void SetUp() override {
        PlantSaveFile("veteran");
        Launch();
        Arrive();
    }

    static GemBundleOfferData Bundle() {
        return The<ProductProvider>().TryGetGemBundleByProductId("gem_chest_common_1").value();
    }
    static int OpenCount() { return Data().Products().GetGemBundleOpenCount(Bundle().bundleId); }
    static size_t BagSize() { return Data().InventoryModel().GetGems().size(); }

    void Buy(const std::string& id) {
        The<StoreController>().OnProductTap(The<ProductProvider>().Products().At(id));
        Wait(0.6);
    }
};

// With a guarantee at every third opening the stored counter runs 1, 2, 0, 1. The opening that
// wraps it to 0 gives one Epic gem instead of the two from the chest, and the next one begins a
// new round.
TEST_F(GemBundles, EveryNthChestHoldsJustTheGuaranteedGem) {
    GemBundleOfferData bundle = Bundle();
    bundle.grantedOpenNumber = 3;
    bundle.grantedRarity = RareType::Epic;
    // The chest itself lists no Epic, so an Epic gem can come from the guarantee alone.
    const GemsBundleProductItem chest({{RareType::Common, 100}, {RareType::Rare, 100}}, RareType::Common, 2);

    for (const int counter : {1, 2, 0, 1}) {
        const GemRewards gems = The<GemBundlePurchase>().OpenGemBundle(bundle, chest);
        EXPECT_EQ(OpenCount(), counter);
        ASSERT_EQ(gems.size(), counter == 0 ? 1u : 2u);
        EXPECT_EQ(gems.front()->GemRow.rarity == RareType::Epic, counter == 0);
    }
}

TEST_F(GemBundles, EqualGemsAreGrantedTogetherButShownApartRarestFirst) {
    const rewards::RewardFactory factory;
    const GemRewards gems = {
        factory.CreateGemReward("hat_attack_rare", 1), factory.CreateGemReward("hat_attack_uncommon", 2),
        factory.CreateGemReward("hat_attack_epic", 1), factory.CreateGemReward("hat_attack_uncommon", 1)};

    // The two uncommon entries merge into one of 2 + 1 = 3, at the place of the first of them,
    // which leaves three entries of the four. The result window gets the list unmerged and keeps 2
    // and 1 in separate slots.
    const GemRewards combined = GemBundleRewardProvider().CombineGemRewards(gems);
    ASSERT_EQ(combined.size(), 3u);
    EXPECT_EQ(combined[1]->Count, 3);

    std::vector<std::pair<RareType, int>> slots;
    for (const hero::GemSlotData& slot : GemBundleOpenResultView::GetGemSlotsData(gems)) {
        slots.emplace_back(slot.Gem.Rarity(), slot.Count);
    }
    EXPECT_THAT(slots, ElementsAre(std::pair(RareType::Epic, 1), std::pair(RareType::Rare, 1),
                                   std::pair(RareType::Uncommon, 2), std::pair(RareType::Uncommon, 1)));
}

TEST_F(GemBundles, TenChestsCountOneByOneAndCanBeBoughtAgain) {
    // From 8, the tenth opening falls inside the first batch. A counter that moved once per batch
    // would go from 8 to 18 and not report 10.
    Data().Products().SetGemBundleOpenCount(Bundle().bundleId, 8);
    Buy("gem_chest_common_10");
    TapText("Open again");
    Wait(0.6);
    EXPECT_THAT(support::AnalyticsSoFar(), HasSubstr("open_count_10"));

    Restart();
    Arrive();
    EXPECT_EQ(OpenCount(), (8 + 20) % Bundle().grantedOpenNumber);
    EXPECT_GE(BagSize(), 20u);
}

TEST_F(GemBundles, TheResultOffersAdsUntilTheDaysAreUsedUpAndThenThePaidChest) {
    const int limit = The<ProductProvider>().Products().At("gem_chest_common_ad")->DailyLimit.value();
    // Skipits stand in for watching ads. One more than the limit is given, so a lack of them
    // cannot be what ends the ad button.
    Data().PlayerResources().AddSkipits(limit + 1);
    Buy("gem_chest_common_ad");
    // Starts at 1 because the purchase above was the first opening of the day.
    for (int opened = 1; opened < limit; ++opened) {
        TapObject("AgainForAd");
        Wait(0.6);
    }
    EXPECT_EQ(OpenCount(), limit);

    const int gems = Data().PlayerResources().GetCurrencyBalance(boot::CurrencyType::Hard);
    TapText("Open again");
    Wait(0.6);
    EXPECT_EQ(gems - Data().PlayerResources().GetCurrencyBalance(boot::CurrencyType::Hard),
              The<ProductProvider>().Products().At("gem_chest_common_1")->Price.Value);

    MoveClock(24);
    Restart();
    Arrive();
    EXPECT_EQ(Data().Products().GetProductAdViewCount("gem_chest_common_ad"), 0);
}

TEST_F(GemBundles, AResultWithoutAGemClosesWithAnErrorAndACardWithoutABundleRefusesToRefresh) {
    Buy("gem_chest_common_1");
    GemBundleOpenResultView& result = The<GemBundleOpenResultView>();
    result.ShowView({});
    EXPECT_EQ(TakeErrors("Failed to Show Gem Chest rewards. Gem is null."), 1);
    Wait(0.6);
    EXPECT_TRUE(result.Owner().Get<ui::Container>()->IsHidden());

    // Made straight from the prefab, the card has been given no bundle, which Refresh must report
    // by throwing.
    const engine::Ref<GemBundleOfferView> card = Bundle().prefab.Instantiate();
    EXPECT_THAT([&] { card->Refresh(1); },
                ThrowsMessage<engine::ArgumentNullError>(HasSubstr("GemChestOfferView is not initialized")));
}

}  // namespace
