/*
 * Taps on enemies in a running match and checks that the selector holds at most one mark, which a
 * second tap, a tap on another enemy or death takes away.
 */
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Game/Battlefield/HandTargeting/HandTargetSelector.h"
#include "Support/GameSandboxTest.h"

using namespace battlefield;

namespace {

using HandTargeting = support::SandboxTest;

TEST_F(HandTargeting, ATapMarksOneLivingEnemy) {
    Play({Wave(1, 0, 0, 60)});
    const auto left = Context().EnemyHolder()->Spawn(EnemyVariant::Orc, engine::Vec3(-2, 0, 10), "");
    const auto right = Context().EnemyHolder()->Spawn(EnemyVariant::Orc, engine::Vec3(2, 0, 10), "");
    left->GoToFight();
    right->GoToFight();
    HandTargetSelector& selector = *Context().HandTargetSelector();
    int changes = 0;
    selector.TargetChanged.Subscribe(&listener, [&] { ++changes; });
    const auto tap = [&](engine::Ref<Enemy> enemy) {
        // Aims one unit above the enemy's position; the screen point's y runs opposite to the one
        // Tap expects, hence the flip.
        const engine::Vec2 point =
            engine::Camera::Main()->WorldToScreenPoint(enemy->GetPosition() + engine::Vec3(0, 1, 0));
        Tap({point.x, engine::Screen::Size().y - point.y});
    };

    const size_t unwatched = left->DeathAction.ListenerCount();
    tap(left);
    EXPECT_TRUE(left->IsHandTargeted());
    tap(left);
    EXPECT_FALSE(left->IsHandTargeted() || selector.HasTargetEnemy());
    tap(left);
    tap(right);
    EXPECT_FALSE(left->IsHandTargeted());
    EXPECT_EQ(left->DeathAction.ListenerCount(), unwatched + 2) << "watched until it dies";
    Shot("marked.png");

    Kill(left);
    EXPECT_LE(left->DeathAction.ListenerCount(), unwatched);
    selector.SetTarget(left);
    EXPECT_FALSE(left->IsHandTargeted()) << "it is dying";
    EXPECT_EQ(selector.CurrentTargetEnemy(), right);
    // Mark, unmark, mark again and the move to the right enemy make four; moving counts once, and
    // neither the death of the unmarked enemy nor the refused SetTarget adds any.
    EXPECT_EQ(changes, 4);

    Kill(right);
    EXPECT_FALSE(right->IsHandTargeted() || selector.HasTargetEnemy());
    EXPECT_EQ(changes, 5);
}

}  // namespace
