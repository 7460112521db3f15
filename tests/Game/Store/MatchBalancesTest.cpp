/*
 * Checks in a running bonus match that the texts for castle health and currencies follow their
 * models while the window stays open.
 */
#include "Drive/Sight.h"
#include "Engine/Ui/Container.h"
#include "Support/BonusMatchTest.h"

using drive::Sees;

namespace {

using MatchBalances = support::BonusMatchTest;

TEST_F(MatchBalances, FollowTheCastleAndThePurse) {
    Play();
    Window().Owner().GetInChildren<ui::Container>()->ShowAtOnce();
    Wait(0.5);
    EXPECT_TRUE(Sees("250/250"));

    boot::PlayerResourcesModel& resources = Data().PlayerResources();
    Castle().ApplyCumulativeDamage(50);
    EXPECT_TRUE(Sees("200/250"));
    // Tops up by the difference, so the balance is exactly 4321 whatever it was before.
    resources.AddSkipits(4321 - resources.GetSkipitsBalance());
    EXPECT_TRUE(Sees("4321"));
    resources.SpendCurrency(boot::CurrencyType::Hard,
                            resources.GetCurrencyBalance(boot::CurrencyType::Hard) - 987);
    EXPECT_TRUE(Sees("987"));
}

}  // namespace
