/*
 * Plays the bonus window as a player would, through taps, gem and ad rerolls, the locked extra
 * card and the extra roll button, and checks picks, currency and whether the battle is held.
 * Launchers open the window on level-ups, boss kills and wave events, and hold the battle until it
 * is closed. GainLevel asks for a window without letting time pass, and LevelUp also waits until
 * it can be used. Cards have to be looked up afresh after a reroll, which replaces their views.
 */
#include "Engine/Ui/Widget.h"
#include "Game/Battlefield/CoreExperience/ExperienceController.h"
#include "Game/Bonuses/Configs/BonusesSettingsConfig.h"
#include "Game/Bonuses/Launchers/AdditionalBonusRoll.h"
#include "Game/Bonuses/Launchers/BonusWindowLauncher.h"
#include "Game/Bonuses/Launchers/WaveBonusWindowLauncher.h"
#include "Game/Bonuses/Window/BonusButtonView.h"
#include "Game/Flow/Initializations/LevelStartup.h"
#include "Game/Store/Advertising/AdvertisingLauncher.h"
#include "Game/Store/Advertising/RewardedSkipits.h"
#include "Support/AnalyticsFile.h"
#include "Support/BonusMatchTest.h"

namespace {

using namespace bonuses;
using namespace testing;
using battlefield::EnemyVariant;
using drive::Sees;

/// Every bonus of its catalogue raises the castle's maximum by 1, so the castle counts the picks.
class BonusWindow : public support::BonusMatchTest {
protected:
    static constexpr int RerollPrice = 10;

    BonusWindow() {
        // Eight entries are plenty for the four cards of a roll. With three, the window would lose
        // its rerolls and the extra card.
        UseGrowth(8);
        UseSettings(fmt::format(R"({{"changeBonusesGemPrice": {}, "firstChangeBonusesGemPriceFree": true}})",
                                RerollPrice));
    }

    void UseGrowth(int count) {
        std::vector<std::string> entries;
        for (int i = 0; i < count; ++i) {
            entries.push_back(
                Entry(fmt::format("Grow{}", i), R"("healthPoints": 1, "applyToMaxValue": true)", "Health"));
        }
        UseCatalogue(entries);
    }

    // Grants one full capacity of experience, which is one level, and returns in the same frame.
    // Tests that need several requests at once, or a tap too early, rely on this; the others use
    // LevelUp.
    static void GainLevel() {
        battlefield::ExperienceController& experience = *Context().ExperienceController();
        experience.CalculateExperience(experience.Settings().progressCapacity,
                                       battlefield::ExperienceChangeReason::Kill);
    }

    void LevelUp() {
        GainLevel();
        Settle();
    }

    // One second is enough for the window to open, close or change its cards and to take taps
    // again.
    void Settle() { Wait(1); }
    // The card's rectangle and the tap measure height from opposite edges of the screen, hence the
    // flip.
    void TapCard(int index) { Tap(drive::FlipY(ui::ScreenRect(Cards().at(index)->GetRect()).Center())); }

    void Pick(int index = 0) {
        TapCard(index);
        Settle();
    }

    // Lets the advertisement run until it offers to continue, which is what earns the reward.
    // SkipAd leaves before that point.
    void WatchAd() {
        UntilText("Continue");
        TapText("Continue");
        Settle();
    }

    void SkipAd() {
        Settle();
        TapText("Skip");
        Settle();
    }

    /// The time of the last watched advertisement in Unix milliseconds, 0 when there is none. Storage must
    /// hold it too.
    int64_t SavedWatchTime() {
        const auto time = Data().Advertising().GetLeastAdWatchTime();
        if (!time) {
            return 0;
        }
        const int64_t ms = time->time_since_epoch().count();
        // Compares the stored record with the value in memory, so a time that was set but not
        // saved fails here.
        EXPECT_THAT(Record("advertising_data_1.1"),
                    HasSubstr(fmt::format(R"("LeastAdvertisingWatchTimeUnixMs":{})", ms)));
        return ms;
    }

    static std::vector<engine::Ref<BonusButtonView>> Cards() { return Window().BonusViews(); }
    // Works while nothing but the growth entries changes the maximum. With a catalogue of other
    // bonuses, the tests ask the provider for the applied ids instead.
    static int Picks() { return Castle().MaxHealth() - CastleMaxHealth; }
    static int Gems() { return Data().PlayerResources().GetCurrencyBalance(boot::CurrencyType::Hard); }
};

TEST_F(BonusWindow, ALevelUpHoldsTheBattleForOnePick) {
    Play();
    GainLevel();
    Wait(0.25);
    TapCard(0);
    Settle();
    ASSERT_TRUE(IsPaused()) << "a tap that early was meant for the battle";
    ASSERT_THAT(Cards(), SizeIs(4));
    // Copied before the tap, because the view and its bonus may be gone once the window has
    // closed.
    const std::string id = Cards()[1]->Bonus()->Id;

    TapText(id);
    Settle();
    EXPECT_THAT(Provider().GetAppliedBonuses(), ElementsAre(id));
    EXPECT_THAT(support::AnalyticsSoFar(), HasSubstr(id));
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(Sees("Choose a bonus"));
}

TEST_F(BonusWindow, TapsAfterAPickAreIgnoredWhileItIsApplied) {
    // A spell kept for good is written to storage as part of the pick, which stretches the pick
    // over several frames and leaves time for the requests below.
    const std::string slow = R"("spellId": "Beam", "saveCardToPlayerForever": true)";
    AddFile("configs/bonuses/LevelPicks.json",
            fmt::format(R"({{"type": "bonuses::BonusLauncherConfig", "waveBonuses": [
        {{"waveNumber": 1, "bonusOnComplete": {{"enabled": true, "needCustomRoll": true, "customBonuses": [{}, {}]}}}}]}})",
                        Entry("slow", slow, "UnlockSpell"), Entry("other")));
    // Leaves out the free first reroll, so a gem reroll that slipped through would show in the
    // balance.
    UseSettings(R"({"changeBonusesGemPrice": 10})");
    Play();
    LevelUp();
    const int gems = Gems();

    TapCard(0);
    TapCard(0);
    Until([] { return Caster().GetSpellTower(boot::SpellId::Beam) != nullptr; }, "the pick");
    ASSERT_TRUE(Window().IsBonusViewShowing()) << "its saves take a few frames";
    // Called directly and not through taps, so it is the window itself that has to turn the
    // requests down while the pick is under way.
    Window().OnBonusTap(Cards()[1]);
    Window().ResetBonusesForGems();
    Window().ResetBonusesForAd();
    Settle();
    EXPECT_THAT(Provider().GetAppliedBonuses(), ElementsAre("slow"));
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(Sees("Skip"));
}

TEST_F(BonusWindow, TappingEveryCardPicksOne) {
    Play();
    LevelUp();
    // The first card is tapped twice and then two others, all before the window can close; one
    // pick must come of it.
    for (const int card : {0, 0, 1, 2}) {
        TapCard(card);
    }
    Settle();
    EXPECT_EQ(Picks(), 1);
}

TEST_F(BonusWindow, TheFirstGemRerollOfAMatchIsFree) {
    Play();
    // Leaves 11 gems: enough for one paid reroll at 10, with 1 left over that cannot pay for
    // another.
    Data().PlayerResources().SpendCurrency(boot::CurrencyType::Hard, Gems() - RerollPrice - 1);
    LevelUp();
    // Tells whether the cards were replaced: the reference taken before goes empty when its card
    // is destroyed. The button is tapped twice in a row, and the pair must cost no more than one
    // reroll.
    const auto rerolls = [&] {
        const auto card = Cards()[0];
        TapObject("GemReroll");
        TapObject("GemReroll");
        Settle();
        return !card;
    };

    EXPECT_TRUE(Sees("Free"));
    EXPECT_TRUE(rerolls());
    EXPECT_EQ(Gems(), RerollPrice + 1);
    Pick();
    LevelUp();
    // The free reroll belongs to the match and not to the window, so the second window asks for
    // gems and the balance falls from 11 to 1.
    EXPECT_FALSE(Sees("Free"));
    EXPECT_TRUE(rerolls());
    EXPECT_THAT(Record("player_resources_data_1.1"), ContainsRegex(R"("Hard":1[,}])"));
    EXPECT_FALSE(rerolls());
    Pick();
    EXPECT_EQ(Picks(), 2);
}

TEST_F(BonusWindow, OnlyAWatchedAdRerolls) {
    Play();
    LevelUp();
    const auto card = Cards()[0];

    TapText("Reroll");
    SkipAd();
    // Skipping ends the request with a logged error and keeps the old cards in place.
    EXPECT_EQ(TakeErrors("Failed to get bonus: "), 1);
    EXPECT_TRUE(card);

    TapText("Reroll");
    WatchAd();
    EXPECT_FALSE(card);
    EXPECT_EQ(Data().PlayerStatistics().GetStageStatistics("test").AdViews, 1);
    // The reroll replaces the cards but does not count as a pick, so the battle stays held until
    // one is made.
    EXPECT_TRUE(IsPaused());
    Pick();
    EXPECT_EQ(Picks(), 1);
}

TEST_F(BonusWindow, EachWatchedAdIsNotedAndSaved) {
    Play();
    LevelUp();
    TapText("Reroll");
    SkipAd();
    EXPECT_EQ(TakeErrors("Failed to get bonus: "), 1);
    // A skipped advertisement leaves no time behind, neither in memory nor in storage.
    EXPECT_EQ(SavedWatchTime(), 0);

    TapText("Reroll");
    WatchAd();
    const int64_t reroll = SavedWatchTime();
    EXPECT_GT(reroll, 0);
    TapText("Extra Slot!");
    WatchAd();
    // The extra card's advertisement must move the time on as well, so both ways of watching are
    // covered.
    EXPECT_GT(SavedWatchTime(), reroll);
}

TEST_F(BonusWindow, AnAdAskedForRightAfterATapKeepsTheBattleHeld) {
    Play();
    LevelUp();
    // The tap and the reroll request come back to back. Whatever becomes of the first, the battle
    // may not resume under the advertisement, and one pick is counted in the end.
    TapCard(0);
    TapText("Reroll");
    Settle();
    EXPECT_TRUE(IsPaused());
    WatchAd();
    Pick();
    EXPECT_EQ(Picks(), 1);
}

TEST_F(BonusWindow, OneAdOpensTheExtraCardForTheMatch) {
    Play();
    LevelUp();
    TapText("Extra Slot!");
    WatchAd();
    // The advertisement opens the fourth card without choosing it; that still takes a tap.
    EXPECT_EQ(Picks(), 0);
    EXPECT_FALSE(Sees("Extra Slot!"));
    Pick(3);

    LevelUp();
    // No advertisement this time: the card opened in the first window is still open in the next
    // one.
    Pick(3);
    EXPECT_EQ(Picks(), 2);
}

TEST_F(BonusWindow, ADoubleTapOnTheLockedCardSpendsOneTicketAndPicksNothing) {
    Play();
    Data().PlayerResources().AddSkipits(2);
    LevelUp();
    TapCard(3);
    // Short enough for the second tap to be part of a double tap. It must neither spend the other
    // ticket nor pick the card that the first tap has just unlocked.
    Wait(0.15);
    Pick(3);
    EXPECT_EQ(Data().PlayerResources().GetSkipitsBalance(), 1);
    EXPECT_TRUE(Cards().at(3)->IsUnlocked());
    EXPECT_EQ(Picks(), 0);
}

TEST_F(BonusWindow, AnAdThatCannotStartLeavesTheWindowWorking) {
    SetFault(platform::ServiceStep::AdLoad, true);
    Allow("No advertisement is available");
    Allow("Ad is not available");
    Play();
    LevelUp();
    // Both buttons have to report the failure and free themselves again, which the second button
    // proves for the first.
    for (const char* button : {"Reroll", "Extra Slot!"}) {
        TapText(button);
        Settle();
        EXPECT_TRUE(Sees("Ad is not available."));
        TapText("OK");
        Settle();
    }
    EXPECT_TRUE(Sees("Extra Slot!"));
    Pick();
    EXPECT_EQ(Picks(), 1);
}

TEST_F(BonusWindow, RequestsMadeWhileATicketIsSavedDoNotJamTheButtons) {
    Play();
    Data().PlayerResources().AddSkipits(3);
    LevelUp();
    AdditionalBonusRoll& extraRoll = *engine::FindInScene<AdditionalBonusRoll>();
    // Three requests start in the same frame while the first is still saving its ticket. Just that
    // one is served, so the balance goes from 3 to 2.
    Context().RewardedSkipits().ShowRewardedOrUseSkipits(Window(), "elsewhere", {});
    Window().ResetBonusesForAd();
    extraRoll.StartWatchAd();
    Settle();
    EXPECT_EQ(Data().PlayerResources().GetSkipitsBalance(), 2);

    // Both ways must work again after having been turned away, and each spends one of the two
    // tickets left.
    TapText("Reroll");
    Settle();
    extraRoll.StartWatchAd();
    Settle();
    EXPECT_EQ(Data().PlayerResources().GetSkipitsBalance(), 0);
    EXPECT_TRUE(IsPaused()) << "the extra roll's reward came while a window was open";
}

TEST_F(BonusWindow, AShortRollHasNoRerollsAndNoExtraCard) {
    UseGrowth(3);
    Play();
    LevelUp();
    EXPECT_THAT(Cards(), SizeIs(3));
    EXPECT_THAT(drive::VisibleTexts(), Each(Not(AnyOf("Reroll", "Free", "Extra Slot!"))));
}

TEST_F(BonusWindow, AnEmptyRollAndAFailingBonusBothCloseIt) {
    UseCatalogue({Entry("bolt", R"("spellId": "MagicBolt", "lockSpellLevel": 9)", "Spell")});
    Play();
    LevelUp();
    // Without towers the spell bonus has nothing to change. Picking it fails with a logged error,
    // is not noted as applied and still closes the window.
    Caster().RemoveAllSpellTower();
    Pick();
    EXPECT_EQ(TakeErrors("spellTower"), 1);
    EXPECT_THAT(Provider().GetAppliedBonuses(), IsEmpty());
    EXPECT_FALSE(IsPaused());

    // The spell is now missing from the match, so its bonus is no candidate. The roll is empty,
    // and the window must not open or hold the battle.
    LevelUp();
    EXPECT_FALSE(Sees("Choose a bonus"));
    EXPECT_FALSE(IsPaused());
}

TEST_F(BonusWindow, RequestsTakeTurnsAndTheBattleWaitsForAll) {
    Play();
    BonusWindowLauncher& launcher = *engine::FindInScene<BonusWindowLauncher>();
    int shown = 0;
    // Three requests are made without waiting: a level, a direct call and another level. They have
    // to be shown one after the other.
    GainLevel();
    launcher.Start(launcher.ShowBonuses({.enabled = true}, Settings(), [&] { ++shown; }));
    GainLevel();
    Settle();
    // There is no entry for wave 999, so this request adds no fourth window.
    launcher.Start(launcher.TryToShowBonuses(/*waveNumber=*/999, false));

    for (int pick = 1; pick <= 3; ++pick) {
        TapCard(0);
        // Watches up to 60 frames after every pick, so even a single frame of running battle
        // between two windows is caught. The loop stops at the third pick, after which the battle
        // may go on.
        for (int frame = 0; frame < 60 && Picks() < 3; ++frame) {
            ASSERT_TRUE(IsPaused());
            Step();
        }
    }
    Settle();
    EXPECT_EQ(Picks(), 3);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(IsPaused());
}

TEST_F(BonusWindow, BossesThatFallTogetherEarnOnePickAndNoneOnceTheMatchIsOver) {
    Play();
    // An ordinary enemy earns no window; the elite ones below do.
    Kill(Spawn(EnemyVariant::Skeleton));
    Settle();
    EXPECT_FALSE(Window().IsBonusViewShowing());

    // Both fall in the same frame and share one window, so nothing is waiting after the pick.
    Kill(Spawn(EnemyVariant::OrcElite));
    Kill(Spawn(EnemyVariant::OrcElite));
    Settle();
    Pick();
    EXPECT_FALSE(Window().IsBonusViewShowing());

    Kill(Spawn(EnemyVariant::OrcElite));
    // Takes exactly the remaining health, which ends the match in the frame of the boss kill,
    // before its window can open.
    Castle().ApplyCumulativeDamage(Castle().CurrentHealth());
    Settle();
    EXPECT_FALSE(Window().IsBonusViewShowing());
}

TEST_F(BonusWindow, ALevelUpThatCannotBeAnsweredIsLoggedAndTheCountGoesOn) {
    Play();
    Context().LevelStartup()->Owner().Destroy();
    // Gives the destruction a frame to take effect, so that the level-up handler finds the object
    // gone.
    Step();
    EXPECT_NO_THROW(GainLevel());
    EXPECT_EQ(TakeErrors("LevelStartup"), 1);
    Settle();
    EXPECT_FALSE(Window().IsBonusViewShowing());
}

TEST_F(BonusWindow, WavesOfferTheRollsOfTheirTable) {
    AddFile("configs/bonuses/WavePicks.json", R"({"type": "bonuses::BonusLauncherConfig", "waveBonuses": [
        {"waveNumber": 1, "bonusOnComplete": {"enabled": true}},
        {"waveNumber": 2, "bonusOnComplete": {"enabled": true}, "bonusOnStart": {
          "enabled": true, "needCustomRoll": true, "hideGemsReroll": true, "customBonuses": [)" +
                                                  Entry("Gift") + "]}}]}");
    Play(2);
    NextWave();
    // Completing wave 1 and starting wave 2 both ask for a window. The one for the completed wave
    // comes first, with the usual rerolls.
    Settle();
    EXPECT_TRUE(Sees("Free"));
    Pick();
    // The free reroll has not been used, so it is missing here because this entry hides gem
    // rerolls.
    EXPECT_FALSE(Sees("Free"));
    TapText("Gift");
    Settle();

    // Raised by hand for wave 2 of 2. Its entry is enabled, but after the last wave no pick is
    // offered.
    Context().WaveLauncher()->WaveCompleteAction.Raise(2, battlefield::WaveType{});
    Settle();
    EXPECT_FALSE(Window().IsBonusViewShowing()) << "that was the last wave";
}

TEST_F(BonusWindow, NoWindowOpensOverAFinishedMatchWhoeverAsks) {
    AddFile("configs/bonuses/WavePicks.json", R"({"type": "bonuses::BonusLauncherConfig", "waveBonuses": [
        {"waveNumber": 1, "bonusOnComplete": {"enabled": true}},
        {"waveNumber": 2, "bonusOnStart": {"enabled": true}}]})");
    Play();
    BonusWindowLauncher& launcher = *engine::FindInScene<BonusWindowLauncher>();
    WaveBonusWindowLauncher& waves = *engine::FindInScene<WaveBonusWindowLauncher>();
    const std::vector<std::function<void()>> requests = {
        [&] { launcher.Start(launcher.ShowBonuses({.enabled = true}, Settings())); },
        [&] { waves.Debug_ForceShowBonuses(); },
        [] { Context().WaveLauncher()->WaveStartAction.Raise(2, battlefield::WaveType{}); },
    };
    // Opens a window first, so the requests that follow have to queue behind it.
    LevelUp();
    for (const auto& request : requests) {
        request();
    }
    Castle().ApplyCumulativeDamage(Castle().CurrentHealth());
    // Closing the window gives the queue its turn after the castle has fallen; none of the waiting
    // requests may use it.
    Window().HideBonusesView();
    Settle();
    EXPECT_FALSE(Window().IsBonusViewShowing()) << "asked before the end";

    for (const auto& request : requests) {
        request();
        Settle();
        EXPECT_FALSE(Window().IsBonusViewShowing()) << "asked after the end";
    }
}

TEST_F(BonusWindow, AWaveEventThatFailsPutsTheWindowAwayAndLetsTheBattleRun) {
    AddFile("configs/bonuses/WavePicks.json", R"({"type": "bonuses::BonusLauncherConfig", "waveBonuses": [
        {"waveNumber": 2, "bonusOnStart": {"enabled": true}}]})");
    Play();
    BonusWindowLauncher& launcher = *engine::FindInScene<BonusWindowLauncher>();
    // Kept from before the failure, so the check below looks at the same window object that was
    // open.
    const engine::Ref<BonusController> window = Window();
    LevelUp();
    launcher.Start(launcher.ShowBonuses({.enabled = true}, Settings()));
    // Without this provider the wave event cannot get its settings and fails, with one window open
    // and another request waiting.
    engine::FindInScene<BonusesSettingsConfigProvider>()->Owner().Destroy();
    Step();
    Context().WaveLauncher()->WaveStartAction.Raise(2, battlefield::WaveType{});
    EXPECT_EQ(TakeErrors("BonusesSettingsConfigProvider"), 1);
    // The failure has to clean up both things at once: an open window would cover the battle, and
    // a leftover hold would freeze it.
    EXPECT_FALSE(window->Owner().IsActive());
    EXPECT_FALSE(IsPaused());

    Settle();
    EXPECT_FALSE(IsPaused()) << "the request that was waiting for its turn";
    launcher.Start(launcher.ShowBonuses({.enabled = true}, Settings()));
    Settle();
    EXPECT_FALSE(IsPaused()) << "a window that cannot be seen cannot be closed";
}

// Plays with the extra roll button, which trades an advertisement or a ticket for a bonus window.
// Its conditions come from a settings file that has to be written before the match starts.
class ExtraRoll : public BonusWindow {
protected:
    void PlayWith(const std::string& settings) {
        AddFile("configs/bonuses/ExtraRoll.json",
                R"({"type": "bonuses::AdditionalBonusRollSettingsConfig", )" + settings + "}");
        // Nine waves leave enough to come for cooldowns to run out before the last one.
        Play(9);
    }

    // The button counts as offered when there is a point on the screen where it can be tapped.
    static bool IsOffered() { return drive::PointOnObject("ExtraRoll").has_value(); }
};

TEST_F(ExtraRoll, TradesAnAdForAWindowEveryFewWaves) {
    PlayWith(R"("minStageNumber": 3, "minWaveNumber": 3, "wavesCooldown": 2)");
    // This leads to wave 2, still below the minimum of 3. The button appears on wave 3, pauses for
    // wave 4 and returns on wave 5, after its cooldown of 2.
    NextWave();
    Settle();
    EXPECT_FALSE(IsOffered());
    NextWave();
    // The button needs longer than the usual second before it can be tapped.
    Wait(3);
    TapObject("ExtraRoll");
    WatchAd();
    const int64_t watched = SavedWatchTime();
    EXPECT_GT(watched, 0);
    Pick();
    EXPECT_EQ(Picks(), 1);

    NextWave();
    Settle();
    EXPECT_FALSE(IsOffered());
    NextWave();
    Wait(3);
    TapObject("ExtraRoll");
    SkipAd();
    EXPECT_EQ(TakeErrors("Failed to show bonuses: "), 1);
    EXPECT_EQ(SavedWatchTime(), watched) << "a skipped advertisement is not noted";
    EXPECT_FALSE(Window().IsBonusViewShowing());
    EXPECT_FALSE(IsPaused());
}

TEST_F(ExtraRoll, AnAdThatCannotStartIsExplainedAndTheButtonComesBack) {
    SetFault(platform::ServiceStep::AdLoad, true);
    Allow("No advertisement is available");
    Allow("Ad is not available");
    PlayWith(R"("wavesCooldown": 1)");
    NextWave();
    Wait(3);
    TapObject("ExtraRoll");
    Settle();
    EXPECT_TRUE(Sees("Ad is not available."));
    EXPECT_FALSE(IsPaused());
    TapText("OK");
    // With a cooldown of one wave the button is due again now, unless the failed request were
    // still holding it back.
    NextWave();
    Wait(3);
    TapObject("ExtraRoll");
    Settle();
    EXPECT_TRUE(Sees("Ad is not available.")) << "the first request has ended";
}

TEST_F(ExtraRoll, ARequestThatFailsOnItsWayIsExplainedAndCanBeMadeAgain) {
    PlayWith(R"("wavesCooldown": 1)");
    // The request now breaks off inside the game and not at the ad service. The player must see
    // the same message, and the second round shows that the button has recovered.
    store::AdvertisingLauncher::Instance()->Owner().Destroy();
    for (int wave = 0; wave < 2; ++wave) {
        NextWave();
        Wait(3);
        TapObject("ExtraRoll");
        Settle();
        EXPECT_EQ(TakeErrors("AdvertisingLauncher"), 1);
        EXPECT_TRUE(Sees("Ad is not available."));
        TapText("OK");
    }
    EXPECT_FALSE(IsPaused());
}

TEST_F(ExtraRoll, TakesNoTicketOnceTheMatchIsOver) {
    PlayWith(R"("wavesCooldown": 1)");
    Data().PlayerResources().AddSkipits(1);
    NextWave();
    Wait(3);
    // The castle falls before the tap, so the request must be refused before it touches the
    // ticket.
    Castle().ApplyCumulativeDamage(CastleMaxHealth);
    TapObject("ExtraRoll");
    Settle();
    EXPECT_EQ(Data().PlayerResources().GetSkipitsBalance(), 1);
    EXPECT_FALSE(Window().IsBonusViewShowing());
}

TEST_F(ExtraRoll, ATicketSpentAsTheCastleFallsIsGivenBack) {
    PlayWith(R"("wavesCooldown": 1)");
    Data().PlayerResources().AddSkipits(1);
    NextWave();
    Wait(3);
    TapObject("ExtraRoll");
    // The order is the reverse of the test above: the tap has already spent the ticket when the
    // castle falls, and the window can no longer open. The ticket must return to the balance and
    // to the saved record.
    Castle().ApplyCumulativeDamage(CastleMaxHealth);
    Settle();
    EXPECT_FALSE(Window().IsBonusViewShowing());
    EXPECT_EQ(Data().PlayerResources().GetSkipitsBalance(), 1);
    EXPECT_THAT(Record("player_resources_data_1.1"), HasSubstr(R"("Skipits":1)"));
}

TEST_F(ExtraRoll, ItsTimerCountsOnlyGameTime) {
    PlayWith(R"("useTimerCooldown": true, "timeCooldownSeconds": 5)");
    // A ticket opens the window without an advertisement, so the waits below are the time that
    // counts.
    Data().PlayerResources().AddSkipits(1);
    Wait(6);
    TapObject("ExtraRoll");
    // Longer than the 5 s cooldown, but the open window holds the battle. The button must
    // therefore be absent after the pick and come back after another 6 s of play.
    Wait(6);
    Pick();
    EXPECT_FALSE(IsOffered());
    Wait(6);
    EXPECT_TRUE(IsOffered());
}

}  // namespace
