/*
 * Checks the panels of the main screen against the player's data: balances, the spell badge, tabs,
 * level rewards, rank and deck slots. The tests change the models directly and then look at the
 * visible texts or objects. Some panels follow a change by themselves, while others are refreshed
 * by the test first.
 */
#include <gmock/gmock.h>

#include "Drive/Sight.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/Toggle.h"
#include "Engine/Ui/View.h"
#include "Game/Common/Helpers/LocalSettingsHelper.h"
#include "Game/Flow/UIScripts/DeckBoard/SelectedCardsBoardUI.h"
#include "Game/Flow/UIScripts/Navigation/SpellBookTabNotification.h"
#include "Game/Flow/UIScripts/Panels/LevelInfoViewController.h"
#include "Game/Flow/UIScripts/Panels/RankInfoViewController.h"
#include "Game/Rewards/RewardService.h"
#include "Game/Tutorial/Scenario/Anchors/UIAnchor.h"
#include "Support/GameMainScreenTest.h"

using namespace flow;
using common::LocalSettingsHelper;
using drive::Sees;

namespace {

using MainScreenPanels = support::MainScreenTest;

TEST_F(MainScreenPanels, BalancesAndTheSpellBadgeFollowTheResources) {
    boot::PlayerResourcesModel& resources = Data().PlayerResources();
    EXPECT_FALSE(The<SpellBookTabNotification>().IsShowed());
    // Adds the difference to the current balance, so the total is exact whatever the player starts
    // with.
    resources.AddCurrency(boot::CurrencyType::Soft,
                          98765 - resources.GetCurrencyBalance(boot::CurrencyType::Soft));
    resources.AddSkipits(4321 - resources.GetSkipitsBalance());
    resources.AddIndividualShard(boot::SpellId::MagicBolt, 1000);
    EXPECT_TRUE(Sees("98765") && Sees("4321"));
    EXPECT_TRUE(The<SpellBookTabNotification>().IsShowed());
    // The shards are still there, but without gold the badge must go: it needs both.
    resources.SpendCurrency(boot::CurrencyType::Soft, 98765);
    EXPECT_FALSE(The<SpellBookTabNotification>().IsShowed());
}

TEST_F(MainScreenPanels, ATabFollowsItsPageAndTellsItsAnchor) {
    const auto anchor = tutorial::UIAnchorService::Instance().Find(tutorial::UIAnchorType::LevelRewardTab);
    engine::Object listener;
    int taps = 0;
    anchor->OnTap.Subscribe(&listener, [&] { ++taps; });
    // This tap leads to the shop, which is locked, so the battle page has to stay.
    TapObject("GoldBalance");
    EXPECT_TRUE(ui::View::Named("Battle")->IsShown()) << "the shop is still locked";

    TapObject("LevelPanel");
    Wait(0.5);
    EXPECT_TRUE(anchor->GetRectTransform()->Owner().Get<ui::Toggle>()->IsOn());
    EXPECT_TRUE(ui::View::Named("Battle")->IsHidden());
    EXPECT_EQ(taps, 1);
}

TEST_F(MainScreenPanels, TheLevelPanelMarksRewardsUntilTheyAreCollected) {
    Data().PlayerResources().UnlockLevelReward(3);
    The<LevelInfoViewController>().Refresh();
    // The gift mark is the last child of the panel. It needs the refresh above to appear, but
    // collecting the reward turns it off with no refresh from the test.
    const auto gift = The<LevelInfoViewController>().Owner().Children().back();
    EXPECT_TRUE(gift->IsActive());
    auto& service = The<rewards::RewardService>();
    service.Start(service.CollectLevelRewardsRoutine(3, {}));
    Wait(0.5);
    EXPECT_FALSE(gift->IsActive());
}

TEST_F(MainScreenPanels, TheRankPanelCelebratesEachNewStepOnce) {
    RankInfoViewController& panel = The<RankInfoViewController>();
    const auto sparkles = panel.Owner().GetInChildren<engine::ParticleEmitter>();
    // Clears old particles first, so that any found after the two steps come from this refresh.
    const auto celebrates = [&](int rating, bool animate) {
        sparkles->StopAndClear();
        Data().PlayerProgress().SetRating(rating);
        panel.Refresh(animate);
        Step(2);
        return !sparkles->Particles().empty();
    };
    EXPECT_TRUE(Sees("Calibration"));
    panel.SetUnlocked();
    EXPECT_TRUE(Sees("0/125"));
    EXPECT_FALSE(Sees("Reward!") || sparkles->IsEmitting());

    // A refresh without animation must not use up the celebration: the stored mark is 100
    // afterwards, so the step at 125 is still to be shown. The animated refresh at 130 shows it. A
    // rating of 140 is still short of the next step at 150, so nothing is celebrated again.
    EXPECT_FALSE(celebrates(130, false));
    EXPECT_EQ(LocalSettingsHelper::GetLastTargetRatingShown(), 100);
    EXPECT_TRUE(celebrates(130, true));
    EXPECT_FALSE(celebrates(140, true));
    EXPECT_TRUE(Sees("140/150"));

    Data().PlayerResources().UnlockRatingReward(125);
    panel.Refresh(false);
    EXPECT_TRUE(Sees("Reward!"));
}

TEST_F(MainScreenPanels, ABrokenDeckSlotLeavesTheOthersDrawn) {
    EXPECT_TRUE(Sees("Lvl.1"));
    // Slot 0 is left empty while slot 1 is filled and marked. The failure of one slot is reported
    // once and must not keep the rest of the board from being drawn.
    Data().Player().UnselectCard(0);
    Data().Player().SelectCard(boot::SpellId::Fireball, 1);
    Data().PlayerProgress().MarkSlotAsSelected(1);
    The<SelectedCardsBoardUI>().Refresh();
    EXPECT_EQ(TakeErrors(""), 1);
    EXPECT_EQ(std::ranges::count(drive::VisibleTexts(), "Lvl.1"), 2);
}

}  // namespace
