/*
 * Tests small view components on objects spawned from short JSON, with no battle around them. It
 * covers scaling by percents, a scale tween and the turning of the mage, and lets engine time pass
 * between a call and the check of its result. "." in the JSON stands for the spawned object
 * itself.
 */
#include "Game/Casting/AutoTower/Views/SpellViewSizeController.h"
#include "Game/Casting/AutoTower/Views/TweenScale.h"
#include "Game/Casting/Tower/LookAtTargetComponent.h"
#include "Support/EngineTest.h"

namespace {

using namespace casting;
using SpellViewParts = support::EngineTest;

TEST_F(SpellViewParts, SizesAreMeasuredFromTheAuthoredOne) {
    const auto size = Spawn<SpellViewSizeController>(
        R"({"scale": 2, "casting::SpellViewSizeController": {"viewContent": "."}})");
    size->SetSizePercents(100);
    size->SetSizePercents(50);
    // 50 percent on top of the authored 2 is 3. Counted from the size after the first call, 4, it
    // would be 6.
    EXPECT_EQ(size->GetTransform().LocalScale(), engine::Vec3(3));
    size->SetSizePercents(0);
    EXPECT_EQ(size->GetTransform().LocalScale(), engine::Vec3(2));
}

TEST_F(SpellViewParts, AScaleTweenFollowsANewDurationAndStaysInItsRange) {
    const auto tween =
        Spawn<TweenScale>(R"({"casting::TweenScale": {"tweenTransform": ".", "playOnStart": true,
        "scaleFrom": 1, "scaleTo": 3, "curve": [0, 2]}})");
    // The tween already runs from the start, so this changes it on its way.
    tween->SetDuration(2);
    Wait(0.5);
    // A quarter of the way the curve is near 0.5, which gives 1 + 2 * 0.5 = 2.
    EXPECT_NEAR(tween->GetTransform().LocalScale().x, 2, 0.3);
    Wait(2);
    // The curve ends at 2, which would mean a scale of 5, but the result is held at 3.
    EXPECT_EQ(tween->GetTransform().LocalScale().x, 3);
}

TEST_F(SpellViewParts, TheMageTurnsLevelTowardsATargetUntilItIsGone) {
    const auto mage =
        Spawn<LookAtTargetComponent>(R"({"casting::LookAtTargetComponent": {"lookObject": "."}})");
    const auto target = Spawn(R"({"position": [-5, 9, 5]})");
    mage->StartLookAtTarget(target->GetTransform());
    Wait(2);
    target->SetActive(false);
    // Moved after it was switched off, so a mage that still followed it would turn away. The
    // expected direction has no height although the target stood at 9.
    target->GetTransform().SetPosition({5, 0, 0});
    Wait(1);
    EXPECT_NEAR(engine::Angle(mage->GetTransform().Forward(), {-1, 0, 1}), 0, 0.5);
}

TEST_F(SpellViewParts, TheMageTurnsToTheLatestTargetAndAFailedTurnIsLogged) {
    const auto mage = Spawn<LookAtTargetComponent>(
        R"({"casting::LookAtTargetComponent": {"lookObject": "Body"}, "children": [{"name": "Body"}]})");
    engine::Transform& body = mage->Owner().Find("Body")->GetTransform();
    const auto left = Spawn(R"({"position": [-5, 0, 5]})");
    const auto right = Spawn(R"({"position": [5, 0, 5]})");
    mage->StartLookAtTarget(left->GetTransform());
    // Lets the first turn begin, so that the second call has to replace a running one.
    Step();
    mage->StartLookAtTarget(right->GetTransform());
    Wait(2);
    EXPECT_NEAR(engine::Angle(body.Forward(), {1, 0, 1}), 0, 0.5);
    mage->StopLooking();
    right->GetTransform().SetPosition({-5, 0, -5});
    Wait(1);
    EXPECT_NEAR(engine::Angle(body.Forward(), {1, 0, 1}), 0, 0.5);

    body.Owner().Destroy();
    Step();
    EXPECT_NO_THROW(mage->StartLookAtTarget(left->GetTransform()));
    // The failure is logged and does not reach the caller.
    EXPECT_EQ(TakeErrors("has been destroyed"), 1);
    Wait(0.5);
    EXPECT_EQ(TakeErrors(""), 0) << "the failed turn has ended";
}

}  // namespace
