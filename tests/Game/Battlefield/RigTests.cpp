/*
 * Feeds parameters to rig templates and checks which animator state they settle in. Show spawns
 * the animator of one rig, and Fire sets a trigger and steps a frame, so successive Fire calls
 * arrive in successive frames. A bare SetTrigger followed by Fire puts both triggers into the same
 * frame.
 */
#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Support/EngineTest.h"

namespace {

class Rigs : public support::EngineTest {
protected:
    void Show(std::string_view rig) {
        animator = Spawn<engine::Animator>(fmt::format(R"({{"template": "templates/rigs/{}.json"}})", rig));
    }

    void Fire(const std::string& trigger) {
        animator->SetTrigger(trigger);
        Step();
    }

    engine::Ref<engine::Animator> animator;
};

TEST_F(Rigs, AStrikePlaysOutWhateverIdleAndHitsSay) {
    Show("Orc");
    Fire("Move");
    Fire("GetDamage");
    Fire("Move");  // as after every hit; it must not be left over for the strike
    Fire("Attack");
    animator->SetBool("Idle", true);
    Fire("GetDamage");

    // The strike must still run here, although Idle was set and another hit came in after it
    // began; 0.2 s later it has given way to Idle.
    Wait(0.5);
    EXPECT_EQ(animator->CurrentState(), "Strike");
    Wait(0.2);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(Rigs, DeathWinsOverAnAttackOfTheSameFrameAndLasts) {
    Show("CreativeSmall");
    animator->SetTrigger("Attack");
    Fire("Death");
    Fire("Move");

    Wait(1);
    EXPECT_EQ(animator->CurrentState(), "Die");
}

TEST_F(Rigs, TheMageEntersCastsAndKeepsHisResultPose) {
    Show("Mage");
    animator->SetTrigger("SpawnStartPosition");
    Fire("Spawn");
    Wait(1);
    EXPECT_EQ(animator->CurrentState(), "Idle");

    animator->SetInteger("RandomAttackIndex", 1);
    Fire("Attack");
    EXPECT_EQ(animator->CurrentState(), "CastSweep");

    animator->SetBool("Win", true);
    Fire("Attack");
    Wait(1);
    EXPECT_EQ(animator->CurrentState(), "Win");
}

}  // namespace
