/*
 * Plays the wheel popup inside an opened match scene: a free spin, then a second one paid for by
 * an advertisement or a ticket. OpenWheel writes small mana and wheel configs, opens the scene and
 * starts the popup; the tests then press spins, wait on the popup's state and read the outcome
 * from gems, castle health, mana and the ad records. Tests that skip OpenWheel run on the shipped
 * config. Generate builds sectors from whichever config is in place and takes the mana pool from
 * the scene, so the scene has to be open first.
 */
#include "Game/Bonuses/LuckyWheel/IconLabelLuckyWheelSectorView.h"
#include "Game/Bonuses/LuckyWheel/LuckyWheel.h"
#include "Game/Bonuses/LuckyWheel/LuckyWheelBonusProcessors.h"
#include "Game/Bonuses/LuckyWheel/LuckyWheelConfig.h"
#include "Game/Bonuses/LuckyWheel/LuckyWheelForAd.h"
#include "Game/Bonuses/LuckyWheel/LuckyWheelLauncher.h"
#include "Game/Bonuses/Mana/ManaService.h"
#include "Game/Rewards/Variations/RewardKinds.h"
#include "Support/MatchExtrasTest.h"

namespace {

using namespace bonuses;
using namespace testing;
using State = LuckyWheel::LuckyWheelState;

/// The free spin wins 7 gems, and the one for an advertisement the sector that the test gives a weight.
class Wheel : public support::MatchExtrasTest {
protected:
    static constexpr const char* ConfigPath = "configs/wheel/LuckyWheel.json";

    // The two arguments are the weights of the heal and mana sectors in the ad draw, so a test
    // names the second prize by giving one of them 1 and the other 0.
    void OpenWheel(int healWeight = 1, int manaWeight = 0) {
        AddFile(
            "configs/mana/Mana.json",
            R"({"type": "bonuses::ManaServiceConfig", "maxPlayerMana": 15, "timeManaProcessorConfig": {}})");
        // Hard leaves out FirstRollProbability while the other three sectors set it to 0, which is
        // why the free spin lands on Hard. Its ad weight of 100 would swamp the rest, so a heal or
        // mana prize from the second spin also proves that the sector already won has left the
        // draw.
        AddFile(
            ConfigPath,
            fmt::format(
                R"({{"type": "bonuses::LuckyWheelConfig", "iconLabelLuckyWheelSectorView": "templates/wheel/Sector.json",
            "gemsBaseCount": 5, "gemsMultiplier": 0.5, "percentageHeal0100": 25, "percentageMana0100": 10,
            "healProbability": {{"FirstRollProbability": 0, "AdRollProbability": {}}},
            "manaProbability": {{"FirstRollProbability": 0, "AdRollProbability": {}}},
            "currencyBonuses": [
              {{"CurrencyType": "Hard", "Count": 4, "Probability": {{"AdRollProbability": 100}}}},
              {{"CurrencyType": "Soft", "Count": 5, "Probability": {{"FirstRollProbability": 0, "AdRollProbability": 0}}}}]}})",
                healWeight, manaWeight));
        OpenExtras();
        // With health at 1 there is room for the heal prize, and the expected health is simply 1
        // plus that prize.
        Castle().SetHealth(1);
        Press("TwoSpins");
    }

    // Use this only where a second spin can follow. Without an ad to offer, the popup goes
    // straight to FinishedPopUp and this wait for ReadyToAdRoll would run out.
    void SpinForFree() {
        Press("FreeSpin");
        UntilState(State::ReadyToAdRoll);
        Wait(0.5);
    }

    void UntilState(State state, double seconds = 10) {
        Until([=] { return Popup().State() == state; }, "the wheel", seconds);
    }

    static LuckyWheel& Popup() { return *engine::FindInScene<LuckyWheel>(); }
    static engine::Ref<ManaService> Mana() { return engine::FindInScene<ManaService>(); }
    static std::vector<LuckyWheelBonusData> Generate(int level, int maxHp, int maxMana) {
        return engine::LoadAsset<LuckyWheelConfig>(ConfigPath)
            ->GenerateLuckyWheel(level, maxHp, maxMana, Mana());
    }
};

TEST_F(Wheel, PrizesFollowTheLevelTheCastleAndThePool) {
    OpenWheel();
    std::vector<std::string> prizes;
    // The heal is 25 percent of 1000, which is 250, and the mana 10 percent of 15, where 1.5 comes
    // out as 2. At level 3 the configured 4 Hard become 11 and the 5 Soft become 45.
    for (const LuckyWheelBonusData& sector : Generate(3, 1000, 15)) {
        const engine::Ref<AbstractLuckyWheelBonusProcessor> prize = sector.BonusProcessor;
        if (const auto currency = prize.As<CurrencyLuckyWheelBonusProcessor>()) {
            prizes.push_back(fmt::format("{} {}", currency->CurrencyReward->Count,
                                         engine::EnumName(currency->CurrencyReward->CurrencyType)));
        } else if (const auto heal = prize.As<HealLuckyWheelBonusProcessor>()) {
            prizes.push_back(fmt::format("{} health", heal->HealPoints));
        } else {
            prizes.push_back(fmt::format("{} mana", prize.Cast<ManaLuckyWheelBonusProcessor>()->ManaPoints));
        }
    }
    EXPECT_THAT(prizes, UnorderedElementsAre("11 Hard", "45 Soft", "250 health", "2 mana"));
}

TEST_F(Wheel, AWatchedAdSpinsAgainAmongTheRest) {
    OpenWheel();
    const int gems = Gems();
    // Both clicks arrive before the free spin, when neither closing nor asking for an ad may have
    // an effect. The rest of the test passes only if the popup ignores them.
    Popup().CloseButtonClick();
    Popup().ShowMeAdButtonClick();
    SpinForFree();
    Press("AdSpin");
    LeaveAd("Continue");
    UntilState(State::FinishedPopUp);

    EXPECT_EQ(Gems(), gems + 7);
    EXPECT_THAT(Record("player_statistics_data_1.1"), HasSubstr(R"("Hard":{"Earned":7)"));
    EXPECT_EQ(Castle().CurrentHealth(),
              1 + engine::RoundToInt(0.25f * static_cast<float>(Castle().MaxHealth())));
    EXPECT_TRUE(IsAdWatchRecorded());
    EXPECT_EQ(Gold(), 1);
}

TEST_F(Wheel, ATicketStandsInForTheAd) {
    OpenWheel(0, 1);
    Data().PlayerResources().AddSkipits(1);
    SpinForFree();
    // No LeaveAd follows: the ticket pays for the spin, so no ad opens and the balance drops from
    // 1 to 0.
    Press("AdSpin");
    UntilState(State::FinishedPopUp);
    EXPECT_EQ(Mana()->PlayerMana()->CurrentMana(), 2);
    EXPECT_EQ(Data().PlayerResources().GetSkipitsBalance(), 0);
}

TEST_F(Wheel, AnAdThatIsSkippedOrCannotStartEndsItAndCountsForNothing) {
    OpenWheel();
    SpinForFree();
    // The ad that is already prepared still opens and can be skipped; the ones after it fail.
    FailFurtherAds();
    Press("AdSpin");
    LeaveAd("Skip");
    EXPECT_EQ(Popup().State(), State::FinishedPopUp);

    std::vector<bool> answers;
    // Asking directly covers the ad that cannot start. Collecting the answers in a list shows that
    // the callback runs exactly once, with false.
    engine::FindInScene<LuckyWheelForAd>()->ShowAd([&](bool success) { answers.push_back(success); });
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(Castle().CurrentHealth(), 1);
    EXPECT_FALSE(IsAdWatchRecorded());
    EXPECT_EQ(Gold(), 0);

    // With no ad left to offer, the popup finishes right after the free spin instead of stopping
    // at ReadyToAdRoll.
    Press("TwoSpins");
    Press("FreeSpin");
    UntilState(State::FinishedPopUp);
    EXPECT_EQ(TakeErrors("Ad not loaded"), 1);
}

TEST_F(Wheel, OpensOnlyWhenAskedAndOneAtATime) {
    OpenWheel();
    // A start while the popup is open hands back a routine that is not running and logs one error,
    // leaving the open popup as it was.
    EXPECT_FALSE(Popup().StartWheelPopupProcess(Generate(1, 1, 1), false, {}).IsRunning());
    EXPECT_EQ(TakeErrors("Wheel is already started"), 1);
    Popup().Hide();
    UntilState(State::FinishedPopUp, 1);

    LuckyWheelLauncher& launcher = *engine::FindInScene<LuckyWheelLauncher>();
    // The first argument has to match the flag that is set: true goes with luckyWheelOnStart. The
    // two mismatched calls start nothing, and only the last one runs.
    EXPECT_FALSE(
        launcher.Start(launcher.TryToShowLuckWheel(true, {.luckyWheelOnComplete = true})).IsRunning());
    EXPECT_FALSE(launcher.Start(launcher.TryToShowLuckWheel(false, {.luckyWheelOnStart = true})).IsRunning());
    EXPECT_TRUE(launcher.Start(launcher.TryToShowLuckWheel(true, {.luckyWheelOnStart = true})).IsRunning());
}

TEST_F(Wheel, APrizeThatFailsStillFinishesThePopup) {
    OpenExtras();
    LuckyWheel& popup = Popup();
    // OpenExtras alone does not start the popup, so its object is switched on by hand before a
    // routine is started on it.
    popup.Owner().SetActive(true);
    std::vector<LuckyWheelBonusData> sectors = Generate(1, 1, 1);
    // Every sector gets the failing prize, so the result does not depend on which one the shipped
    // weights pick.
    for (LuckyWheelBonusData& sector : sectors) {
        // Mana for a pool that is gone
        sector.BonusProcessor = std::make_shared<ManaLuckyWheelBonusProcessor>(2, nullptr);
    }
    int finished = 0;
    popup.StartWheelPopupProcess(sectors, false, [&] {
        ++finished;
        popup.Hide();
    });
    Wait(0.5);
    Press("FreeSpin");
    UntilState(State::FinishedPopUp);
    EXPECT_EQ(TakeErrors("ManaService"), 1);
    EXPECT_EQ(finished, 1);
    // The failed prize must not leave the popup marked as started, or this second start would be
    // refused.
    EXPECT_TRUE(popup.StartWheelPopupProcess(sectors, false, {}).IsRunning());
}

TEST_F(Wheel, AWheelCutOffWithItsObjectStartsAgain) {
    OpenWheel();
    LuckyWheel& popup = Popup();
    // Switching the object off cuts the running routine short before it can finish normally. A
    // later start must still be accepted.
    popup.Owner().SetActive(false);
    Step();
    popup.Owner().SetActive(true);
    EXPECT_TRUE(popup.StartWheelPopupProcess(Generate(1, 1, 1), false, {}).IsRunning());
}

TEST_F(Wheel, TheShippedOneFillsItsDiscAndRefusesAnUnknownPrize) {
    OpenExtras();
    std::vector<LuckyWheelBonusData> sectors = Generate(1, 1, 1);
    EXPECT_THAT(sectors, SizeIs(8));
    // A sector without a processor matches no known prize kind, and the start throws at once
    // instead of returning a routine.
    sectors[0].BonusProcessor = nullptr;
    EXPECT_THROW(Popup().StartWheelPopupProcess(sectors, false, {}), engine::ArgumentOutOfRangeError);
}

}  // namespace
