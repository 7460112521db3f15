// What a cast does when its target does not wait for it.
#include "Game/Casting/SpellRangeTest.h"

namespace {

using boot::SpellId;
using support::Ordeal;
using testing::ElementsAre;
using testing::IsEmpty;

using Flights = support::SpellRangeTest;

TEST_F(Flights, ABoltFollowsItsTarget) {
    Arm(SpellId::MagicBolt);
    const Ordeal& target = Stand({-3, 12});
    Cast();
    Wait(0.3);
    target.enemy->GoToPosition({4, 0, 12});
    WaitUntilCalm();
    EXPECT_THAT(target.losses, ElementsAre(SpellDamage));
}

TEST_F(Flights, ABoltWhoseTargetDiesFliesOnToTheNextInLine) {
    Arm(SpellId::MagicBolt);
    const Ordeal& target = Stand({0, 10});
    Cast();
    const Ordeal& behind = Stand({0, 13});
    const Ordeal& last = Stand({0, 15});
    Wait(0.3);
    Kill(target.enemy);
    WaitUntilCalm();
    EXPECT_THAT(behind.losses, ElementsAre(SpellDamage));
    EXPECT_THAT(last.losses, IsEmpty());
}

TEST_F(Flights, ASpentBoltHitsOnceAmongEnemiesSideBySide) {
    Arm(SpellId::MagicBolt);
    const Ordeal& target = Stand({0, 10});
    Cast();
    const Ordeal& left = Stand({-0.45f, 13});
    const Ordeal& right = Stand({0.45f, 13});
    Wait(0.3);
    Kill(target.enemy);
    WaitUntilCalm();
    EXPECT_THAT(left.losses, ElementsAre(SpellDamage));
    EXPECT_THAT(right.losses, ElementsAre(SpellDamage));
}

TEST_F(Flights, LightningStrikesWhereItsTargetStoodAndAFactorOfZeroCountsAsOne) {
    Arm(SpellId::Thunderbolt);
    dynamic_cast<casting::ThunderboltParams&>(tower->Spell().GetParams()).randomDamageModificatorFromTo = {0, 0};
    const Ordeal& target = Stand({0, 10});
    Cast();
    target.enemy->GetTransform().SetPosition({4, 0, 16});
    const Ordeal& newcomer = Stand({0, 10});
    WaitUntilCalm();
    EXPECT_THAT(target.losses, IsEmpty());
    EXPECT_THAT(newcomer.losses, ElementsAre(SpellDamage));
}

}  // namespace
