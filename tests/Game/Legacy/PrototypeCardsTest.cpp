/*
 * Drives the energy card of the PrototypeGallery scene and the EnergyService that counts its
 * charges, then a deck of four fixed slots. The fixture opens the scene, finds both objects and
 * gives the card's own spell a balance. Casts and recharge requests go through the card, while the
 * tests call the service themselves to play the end of an advertisement. A successful end rewards
 * the card that is waiting at that moment, so the order of request and end decides between new
 * charges and a logged error.
 */
#include "Drive/Sight.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Bonuses/Mana/ManaService.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Legacy/Spells/Cards/SpecialSpellCardView.h"
#include "Game/Legacy/Spells/Deck/DeckUIContainers.h"
#include "Game/Legacy/Spells/Mana/EnergyService.h"
#include "Support/GameTest.h"

namespace {

using namespace legacy;

class PrototypeCards : public support::GameTest {
protected:
    void SetUp() override {
        Open("PrototypeGallery");
        Wait(1);
        card = engine::FindInScene<SpecialSpellCardView>();
        energy = engine::FindInScene<EnergyService>();
        spell = card->SpellConfig()->id;
        // The entry is keyed by the spell that the card itself carries, so it can only be built
        // once the card is found.
        energy->Initialize(std::make_shared<EnergyBalances>(EnergyBalances{{spell, {spell, 1, 3}}}));
    }

    engine::Ref<SpecialSpellCardView> card;
    engine::Ref<EnergyService> energy;
    boot::SpellId spell{};
};

TEST_F(PrototypeCards, AnEnergyCardWaitsForARechargeThatOnlyTheAdvertisementsEndGives) {
    TapObject("EnergyCard");
    EXPECT_FALSE(card->SpellReady());
    // A cast reported straight after the tap must leave the count at 0, not below it.
    card->OnCasted();
    EXPECT_EQ(energy->GetSpellEnergy(spell), 0);

    // The card waits, and no advertisement is asked for.
    const std::string adsBefore = Record("advertising_data_1.1");
    TapText("Recharge");
    Wait(2);
    EXPECT_FALSE(drive::Sees("Continue") || drive::Sees("Ad Failed"));
    EXPECT_EQ(energy->GetSpellEnergy(spell), 0);

    energy->OnAdvertisingComplete(true, "");
    UntilText("Charges: 3", 2);
    // The charges arrive while the cooldown may still run, so readiness is awaited apart from the
    // text.
    Until([&] { return card->SpellReady(); }, "the cooldown of the last cast", 8);
    Until([&] { return Record("advertising_data_1.1") != adsBefore; }, "the watch time to be saved");

    // The card no longer waits.
    energy->OnAdvertisingComplete(true, "");
    // The first end let the card go, so the second finds none: one error, and the count stays at 3
    // instead of growing.
    EXPECT_EQ(TakeErrors("Failed to reward energy points. SpellCardView is null."), 1);
    EXPECT_EQ(energy->GetSpellEnergy(spell), 3);
}

TEST_F(PrototypeCards, AnEnergyCardCoolsDownAfterACastByOneStepEachSecond) {
    energy->SetSpellEnergy(spell, 3);
    card->UpdateSpellReady();
    ASSERT_TRUE(card->SpellReady());
    engine::Object listener;
    int cooledDown = 0;
    card->cooledDown.Subscribe(&listener, [&] { ++cooledDown; });
    const engine::Ref<engine::SceneObject> counter = card->Owner().Find("Shades/Cooldown/Counter");
    const auto fill = [&] { return card->Owner().Find("Shades/Cooldown")->Get<ui::Image>()->Fill(); };

    TapObject("EnergyCard");  // the spell's cooldown is 8 seconds
    EXPECT_FALSE(card->SpellReady());
    EXPECT_TRUE(counter->IsActive());
    EXPECT_EQ(counter->Get<ui::Text>()->VisibleText(), "8");
    EXPECT_FLOAT_EQ(fill(), 1);
    // At 1.1 s one whole step has passed: 8 - 1 = 7, and the fill is 7/8, not the 6.9/8 of a
    // smooth slide.
    Wait(1.1);
    EXPECT_EQ(counter->Get<ui::Text>()->VisibleText(), "7");
    EXPECT_FLOAT_EQ(fill(), 7.f / 8);
    // Now 7.6 s have passed: seven steps leave 1, and the eighth falls within the next half
    // second.
    Wait(6.5);
    EXPECT_EQ(counter->Get<ui::Text>()->VisibleText(), "1");
    EXPECT_FALSE(card->SpellReady());
    EXPECT_EQ(cooledDown, 0);

    Wait(0.5);
    EXPECT_TRUE(card->SpellReady());
    EXPECT_FALSE(counter->IsActive());
    EXPECT_FLOAT_EQ(fill(), 0);
    EXPECT_EQ(cooledDown, 1);
    EXPECT_EQ(energy->GetSpellEnergy(spell), 2);

    // A cast that spends the last charge still cools down; a recharge then waits for the cooldown's end.
    energy->SetSpellEnergy(spell, 1);
    card->OnCasted();
    energy->SetSpellEnergy(spell, 3);
    card->UpdateSpellReady();
    EXPECT_FALSE(card->SpellReady());
    Wait(8.1);
    EXPECT_TRUE(card->SpellReady());
    EXPECT_EQ(cooledDown, 2);
}

TEST_F(PrototypeCards, ACardWhoseSpellHasNoEnergyGainsNothingAndGoesOnWaiting) {
    // An empty table replaces the fixture's balances, so the end of an advertisement has no entry
    // to reward.
    energy->Initialize(std::make_shared<EnergyBalances>());
    card->UpdateSpellReady();
    TapObject("EnergyCard");
    card->OnAdWatchTap();
    energy->OnAdvertisingComplete(true, "");
    Wait(1);
    EXPECT_EQ(energy->GetSpellEnergy(spell), 0);

    // Still waiting: a second end finds the card.
    energy->OnAdvertisingComplete(true, "");
    EXPECT_EQ(TakeErrors("SpellCardView is null"), 0);
}

TEST_F(PrototypeCards, AFailedAdvertisementLetsTheCardGoAndSaysSoEvenWithNoCardWaiting) {
    TapObject("EnergyCard");
    const int before = energy->GetSpellEnergy(spell);
    card->OnAdWatchTap();
    // The first round has a waiting card and the second has none, yet both must show the message
    // and log the failure. OK closes the window, so that the second round can't pass on the first
    // one's text.
    for (int attempt = 0; attempt < 2; ++attempt) {
        energy->OnAdvertisingComplete(false, "no fill");
        UntilText("Ad is not available.", 5);
        Wait(1);
        TapText("OK");
        Wait(1);
    }
    EXPECT_EQ(TakeErrors("Failed to get bonus: no fill"), 2);
    energy->OnAdvertisingComplete(true, "");
    EXPECT_EQ(TakeErrors("SpellCardView is null"), 1);
    EXPECT_EQ(energy->GetSpellEnergy(spell), before);
}

TEST_F(PrototypeCards, FourFixedSlotsFillInOrderAndRefuseAFifthSpell) {
    const auto slots = engine::FindInScene<Hardcoded4DeckUIContainer>();
    const auto add = [&] {
        return slots->AddSpell(engine::FindInScene<bonuses::ManaService>(), card->SpellConfig(), 1);
    };
    slots->Clear();
    EXPECT_FALSE(drive::Sees("Fireball"));
    for (const char* slot : {"Slot1", "Slot2", "Slot3", "Slot4"}) {
        EXPECT_EQ(add()->Owner().Parent()->Name(), slot);
    }
    // With all four slots taken, the add throws rather than reusing one.
    EXPECT_THROW(add(), engine::ArgumentOutOfRangeError);
}

}  // namespace
