#include "Drive/Sight.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Scene/World.h"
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
        energy->Initialize(std::make_shared<EnergyBalances>(EnergyBalances{{spell, {spell, 1, 3}}}));
    }

    engine::Ref<SpecialSpellCardView> card;
    engine::Ref<EnergyService> energy;
    boot::SpellId spell{};
};

TEST_F(PrototypeCards, AnEnergyCardIsSpentAndRechargedByAnAdvertisement) {
    TapObject("EnergyCard");
    EXPECT_FALSE(card->SpellReady());
    card->OnCasted();
    EXPECT_EQ(energy->GetSpellEnergy(spell), 0);

    const std::string adsBefore = Record("advertising_data_1.1");
    TapText("Recharge");
    card->OnAdWatchTap();
    UntilText("Continue");
    Wait(0.5);
    TapText("Continue");
    UntilText("Charges: 3", 2);
    EXPECT_TRUE(card->SpellReady());
    EXPECT_FALSE(drive::Sees("Ad Failed"));
    Until([&] { return Record("advertising_data_1.1") != adsBefore; }, "the watch time to be saved");
}

TEST_F(PrototypeCards, ACardWhoseSpellHasNoEnergyGainsNothingFromAnAdvertisementAndGoesOnWaiting) {
    energy->Initialize(std::make_shared<EnergyBalances>());
    card->UpdateSpellReady();
    TapObject("EnergyCard");
    card->OnAdWatchTap();
    UntilText("Continue");
    Wait(0.5);
    TapText("Continue");
    Wait(1);
    EXPECT_EQ(energy->GetSpellEnergy(spell), 0);

    // Still waiting, the card asks for no second advertisement.
    card->OnAdWatchTap();
    Wait(1);
    EXPECT_FALSE(drive::Sees("Advertisement") || drive::Sees("Ad Failed"));
}

TEST_F(PrototypeCards, AFailedAdvertisementGivesNothingAndMayBeTriedAgain) {
    TapObject("EnergyCard");
    SetFault(platform::ServiceStep::AdShow, true);
    for (int attempt = 0; attempt < 2; ++attempt) {
        TapText("Recharge");
        UntilText("Ad is not available.", 5);
        Wait(1);
        TapText("OK");
        Wait(1);
    }
    EXPECT_EQ(energy->GetSpellEnergy(spell), 0);
    EXPECT_EQ(TakeErrors("Failed to get bonus"), 2);
    Allow("Rewarded ad failed to open");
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
    EXPECT_THROW(add(), engine::ArgumentOutOfRangeError);
}

}  // namespace
