/*
 * Tests card upgrades and unlocks through the service and the player's resource balances, with no
 * scene played. The fixture plants a save with empty balances, opens the services and keeps one
 * Fireball card. Each case then grants gold and shards, starts service calls and reads the
 * balances, the card's progress or the selected spells.
 */
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Support/MetaServicesTest.h"

using namespace hero;
using namespace boot;

namespace {

class SpellCards : public support::MetaServicesTest {
protected:
    SpellCards() {
        // The save has to be planted before OpenServices, so that the services start from zero
        // balances and the exact sums below hold.
        Plant(
            "player_resources_data",
            R"({"Currency": {"Soft": 0, "Hard": 0}, "UniversalShards": {"Common": 0, "Rare": 0, "Epic": 0}})");
        OpenServices();
        card = Service().GetSpellCard(SpellId::Fireball);
    }

    static SpellCardService& Service() { return The<SpellCardService>(); }
    CardUpgradeCostCalculations Cost() const { return Service().CalculateCardUpgradeCost(*card); }

    engine::Ref<SpellCard> card;
};

TEST_F(SpellCards, AnUpgradeSpendsOwnShardsFirstAndADoubleTapPaysOnce) {
    const CardUpgradeCostCalculations price = Cost();
    // One own shard short, so one of the three universal shards must fill the gap: own shards end
    // at 0 and universal ones at 2.
    Resources().AddIndividualShard(card->SpellId, price.TotalShardsRequired - 1);
    Resources().AddUniversalShard(card->Rarity(), 3);
    Resources().AddCurrency(CurrencyType::Soft, price.GoldCost - 1);
    EXPECT_FALSE(Cost().CanUpgrade);
    Resources().AddCurrency(CurrencyType::Soft, 1);

    int callbacks = 0;
    Start(Service().UpgradeCard(card, [&] { ++callbacks; }));
    // The first call has taken all the gold, so this one must fail with a single logged error,
    // without running its callback.
    Start(Service().UpgradeCard(card, [&] { ++callbacks; }));
    Wait(0.5);
    EXPECT_EQ(TakeErrors("Failed to upgrade card: Fireball."), 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(card->CardProgress.Level, 2);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Resources().GetIndividualShardBalance(card->SpellId), 0);
    EXPECT_EQ(Resources().GetUniversalShardBalance(card->Rarity()), 2);
}

TEST_F(SpellCards, CardsThatAreLockedOrAtTheTopNeitherUpgradeNorGetShards) {
    Resources().AddCurrency(CurrencyType::Soft, 100'000'000);
    Resources().AddIndividualShard(card->SpellId, 1'000'000);
    Resources().AddIndividualShard(SpellId::Beam, 1'000'000);
    while (!card->IsMaxLevel()) {
        // Beam holds as many shards as Fireball, yet the count stays at 1 because a locked card is
        // left out.
        ASSERT_EQ(Service().CountForUpgrade(), 1);
        Finish(Service().UpgradeCard(card, {}));
    }
    EXPECT_FALSE(Service().IsAnyForUpgrade());
    EXPECT_THAT(Service().GetAvailableSpellsToUpgrade(card->Rarity()),
                testing::Not(testing::Contains(card->SpellId)));
    EXPECT_FALSE(Service().TryGetSpellToUpgrade(Service().GetSpellCard(SpellId::Beam)->Rarity()));
}

TEST_F(SpellCards, UnlockedCardsFillTheEmptySlotsAndNoMore) {
    for (const SpellId spell : {SpellId::Fireball, SpellId::Beam, SpellId::Wind, SpellId::Katana}) {
        Finish(Service().UnlockCard(spell));
    }
    // Fireball, already upgradable without an unlock, takes no slot; Beam and Wind fill the two in
    // unlock order, and Katana is unlocked but not selected.
    EXPECT_THAT(Data().Player().SelectedSpells().Values(),
                testing::ElementsAre(SpellId::Beam, SpellId::Wind));
    EXPECT_EQ(Service().GetSpellCard(SpellId::Katana)->CardProgress.State, CardState::CanLevelUp);
}

}  // namespace
