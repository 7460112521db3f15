/*
 * Plays tweens on a rect and steps the frames by hand, so that the value after a known stretch of
 * time can be checked. Then, Together and Sequence join tweens into one, which Play starts on a
 * host component. The fixture's host sits on the same object as the rect, so switching that object
 * off also ends what the host plays.
 */
#include "Engine/Animation/Tween.h"
#include "Engine/Core/Time.h"
#include "Support/EngineTest.h"

using namespace engine;

namespace {

class TweenTest : public support::EngineTest {
protected:
    Ref<SceneObject> object = SceneObject::CreateRect("Coin");
    Ref<RectTransform> rect = object->GetRect();
    Ref<Component> host = object->Add<Component>();
};

TEST_F(TweenTest, EachChangeStartsFromWhereTheLastEnded) {
    const Tween hop = TweenAnchoredY(rect, 80, 0.2f).Then(TweenAnchoredY(rect, 0, 0.2f).Eased(Ease::InQuad));
    const RoutineHandle playing =
        Tween::Together({hop, TweenAnchoredX(rect, 40, 0.4f).Eased(Ease::Linear)}).Play(*host);
    // Under the default easing Y has made 60 of its 80 at half time; on the way back InQuad has
    // lost only a quarter, 20, by its half.
    for (const Vec2& expected : {Vec2(10, 60), Vec2(20, 80), Vec2(30, 60), Vec2(40, 0)}) {
        Step(1, 0.1f);
        EXPECT_LT(glm::distance(rect->AnchoredPosition(), expected), 1e-3f) << expected.x;
    }
    Step();
    EXPECT_FALSE(playing.IsRunning());
}

TEST_F(TweenTest, OneLongFrameEndsEverythingInOrder) {
    std::vector<float> seen;
    const Tween note = Tween::Call([&] { seen.push_back(rect->LocalScale().x); });
    Tween::Sequence({TweenLocalScale(rect, Vec3(3), 0.01f), note, Tween::Delay(0.01f),
                     TweenLocalScale(rect, Vec3(0.1f), 0.01f), note})
        .Play(*host);
    // The sequence lasts 0.03 s in all, well inside one 0.1 s frame, yet both notes must read the
    // scale left by the step before them.
    Step(3, 0.1f);
    EXPECT_THAT(seen, testing::ElementsAre(3, 0.1f));
}

TEST_F(TweenTest, WaitsOutAPauseUnlessOnRealTimeAndEndsWithItsHost) {
    Time::SetScale(0);
    const RoutineHandle turning = TweenRotation(rect, FromYaw(90), 0.5f).Play(*host);
    EXPECT_TRUE(Finish(TweenPosition(rect, {3, 4, 0}, 1).RunOnRealTime()));
    EXPECT_EQ(rect->Position(), Vec3(3, 4, 0));
    EXPECT_TRUE(turning.IsRunning());
    object->SetActive(false);
    EXPECT_FALSE(turning.IsRunning());
}

TEST_F(TweenTest, OutlivesItsTarget) {
    const Tween move = TweenPosition(rect, {1, 0, 0}, 0.1f);
    object->Destroy();
    EXPECT_TRUE(Finish(move.Then(move).Run()));
}

}  // namespace
