/*
 * Runs the scale, slide, turn, particle and animator helpers in a live scene and looks at their
 * state partway and at the end. Routines are either finished outright or advanced by steps and
 * waits, so the timed expectations depend on the durations given in each test. The animator tests
 * share one idea: the safe accessors look a parameter up first, so a missing one yields the
 * fallback or leaves things alone. The last tests cover a renderer that loses its template's
 * parameters, a lazy range and a listener list.
 */
#include <ranges>
#include <set>
#include <sstream>

#include "Engine/Render/SpriteRenderer.h"
#include "Game/Common/Animations/AnimatorUtility.h"
#include "Game/Common/Animations/DestroyDelay.h"
#include "Game/Common/Animations/GpuInstancingLauncher.h"
#include "Game/Common/Animations/PulseScaleAnimator.h"
#include "Game/Common/Animations/ShowHideScaleAnimator.h"
#include "Game/Common/Animations/SimpleAnimator.h"
#include "Game/Common/Animations/Transformable.h"
#include "Game/Common/Helpers/PostfixTemplates.h"
#include "Support/EngineTest.h"

using namespace common;
using engine::Vec3;

namespace {

using Animations = support::EngineTest;

TEST_F(Animations, AHighlightGrowsToItsOwnScaleAndShrinksAway) {
    // The animator multiplies the authored scale instead of replacing it: 2 * 1.5 = 3.
    const auto highlight =
        Spawn<FigureHighlighting>(R"({"scale": 2, "common::ShowHideScaleAnimator": {"scaleFactor": 1.5},
        "common::FigureHighlighting": {"scaleAnimator": "."}})");
    Finish(highlight->Show());
    EXPECT_EQ(highlight->GetTransform().LocalScale(), Vec3(3));
    Finish(highlight->Hide());
    EXPECT_EQ(highlight->GetTransform().LocalScale(), Vec3(0));
}

TEST_F(Animations, APulsePeaksAndCanBeStopped) {
    const auto pulse = Spawn<PulseScaleAnimator>(R"({"common::PulseScaleAnimator": {}})");
    // The pulse works from the scale passed in, 2, and not from the object's own scale of 1. That
    // is why it comes back to 2 once stopped.
    const engine::RoutineHandle waiting = pulse->Start(pulse->PulseCoroutine(2, Vec3(2)));
    EXPECT_TRUE(StepUntil([&] { return pulse->GetTransform().LocalScale() == Vec3(3); }));
    pulse->StopPulse();
    Step(2);
    EXPECT_EQ(pulse->GetTransform().LocalScale(), Vec3(2));
    // Stopping the pulse also ends the routine started above, so a caller waiting on it is not
    // left hanging.
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(Animations, ASlideAndATurnEndOnTheirTargets) {
    const auto owner = Spawn<Transformable>(R"({"common::Transformable": {}})");
    engine::Transform& target = owner->GetTransform();
    int finished = 0;
    const SimpleAnimator animator(owner);
    // Slide and turn run side by side on one transform, since one drives the position and the
    // other the rotation. Each calls back once, hence two in the end.
    animator.SlidingAnimation(target, {4, 0, 0}, 1, {}, [&] { ++finished; });
    animator.RotationAnimation(target, engine::Right, 1, {}, [&] { ++finished; });
    Wait(0.5f);
    EXPECT_NEAR(target.Position().x, 2, 0.15f);
    // Halfway through the quarter turn about 45 degrees remain. The last argument is the angle
    // tolerated: 45 is more than 35 but less than 55. With a tolerance of 0 a finished turn needs
    // nothing more, so the comparison is strict.
    EXPECT_TRUE(SimpleAnimator::NeedToRotate(target, engine::Right, 35));
    EXPECT_FALSE(SimpleAnimator::NeedToRotate(target, engine::Right, 55));
    Wait(0.6f);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(target.Position(), Vec3(4, 0, 0));
    EXPECT_FALSE(SimpleAnimator::NeedToRotate(target, engine::Right, 0));
}

TEST_F(Animations, DetachedParticlesOutliveTheirParent) {
    const auto parent =
        Spawn<DetachParticles>(R"({"position": [1, 2, 3], "common::DestroyDelay": {"destroyDelay": 0.5},
        "common::DetachParticles": {"particleSystemToDetach": "Sparks", "needDestroyDelay": true, "destroyDelay": "Sparks"},
        "children": [{"name": "Sparks", "common::DestroyDelay": {"delayStart": "ByHandCall"}}]})");
    const auto sparks = parent->Owner().Find("Sparks");
    // The parent's own delay of 0.5 is still running when the particles are detached at 0.4. At
    // 1.2 the parent is gone, while Sparks, whose ByHandCall delay began only with Detach, has
    // used up 0.8 and still stands at the parent's old position.
    Wait(0.4f);
    parent->Detach();
    Wait(0.8f);
    EXPECT_FALSE(parent);
    EXPECT_EQ(sparks->GetTransform().Position(), Vec3(1, 2, 3));
    Wait(0.3f);
    EXPECT_FALSE(sparks);
}

TEST_F(Animations, LeavingAStateRollsItsParameterAndMissingOnesAreHarmless) {
    // Idle has a transition to itself, so each trigger leaves and re-enters it and gives the
    // behaviour another exit to roll on. Blend 0 keeps the change from being spread over later
    // steps.
    const auto animator = Spawn<engine::Animator>(R"({"engine::Animator": {"machine": {
        "parameters": {"Again": "trigger", "Pick": 0},
        "states": {"Idle": {"behaviours": [{"type": "common::RandomParamChange", "intParamName": "Pick"}]}},
        "transitions": [{"to": "Idle", "when": "Again", "blend": 0}]}}})");
    std::set<int> picks;
    // Repeated often enough for both values, 0 and 1, to turn up.
    for (int i = 0; i < 30; ++i) {
        AnimatorUtility::SetTriggerSafe(*animator, "Again");
        Step();
        picks.insert(AnimatorUtility::GetIntegerSafe(*animator, "Pick", 7));
    }
    EXPECT_THAT(picks, testing::ElementsAre(0, 1));
    AnimatorUtility::SetIntegerSafe(*animator, "Missing", 3);
    EXPECT_EQ(AnimatorUtility::GetIntegerSafe(*animator, "Missing", 7), 7);
}

TEST_F(Animations, AParameterIsFoundByTheIdOfItsName) {
    const auto animator = Spawn<engine::Animator>(R"({"engine::Animator": {"machine": {
        "parameters": {"Speed": 0.5, "Jump": "trigger"}, "states": {"Idle": {}}}}})");
    const int speed = AnimatorUtility::GetParameterNameHash("Speed");
    const int missing = AnimatorUtility::GetParameterNameHash("Missing");
    // The name is put together at run time, so the id must come from its characters and not from
    // the address of a literal.
    EXPECT_EQ(AnimatorUtility::GetParameterNameHash(std::string("Spe") + "ed"), speed);
    EXPECT_EQ(speed, engine::ParameterId("Speed"));
    EXPECT_NE(speed, AnimatorUtility::GetParameterNameHash("Jump"));
    EXPECT_TRUE(AnimatorUtility::HasParameter(*animator, speed));
    EXPECT_FALSE(AnimatorUtility::HasParameter(*animator, missing));

    EXPECT_EQ(AnimatorUtility::GetFloatSafe(*animator, speed, 7), 0.5f);
    AnimatorUtility::SetFloatSafe(*animator, speed, 2);
    AnimatorUtility::SetTriggerSafe(*animator, AnimatorUtility::GetParameterNameHash("Jump"));
    // Writing to an unknown id must neither fail nor create the parameter; the read at the end
    // still returns its fallback, 7.
    AnimatorUtility::SetFloatSafe(*animator, missing, 3);
    EXPECT_EQ(animator->GetFloat("Speed"), 2);
    EXPECT_TRUE(animator->GetBool("Jump"));
    EXPECT_EQ(AnimatorUtility::GetFloatSafe(*animator, missing, 7), 7);
}

// Once the launcher has run, neither the driven float nor the red colour is left on the renderer,
// and its look is back to a plain white tint.
TEST_F(Animations, AnInstancedRendererDropsTheParametersOfItsTemplate) {
    const auto renderer = Spawn<engine::SpriteRenderer>(R"({"engine::SpriteRenderer": {
        "floats": [{"name": "_Fade", "drives": "Alpha", "value": 1, "from": 1, "to": 0}],
        "colors": [{"name": "_Color", "value": "#FF0000"}]},
        "common::GpuInstancingLauncher": {"meshRenderer": "."}})");
    EXPECT_FALSE(renderer->HasFloat("_Fade") || renderer->HasColor("_Color"));
    EXPECT_EQ(renderer->GetLook().tint, engine::White);
}

TEST_F(Animations, IteratingACollectionWalksItToTheEnd) {
    std::istringstream numbers("1 2 3");
    // The istream view reads lazily, so the stream reaches its end only if the range is really
    // walked, not just accepted.
    PostfixTemplates::iterateCollection(std::views::istream<int>(numbers));
    EXPECT_TRUE(numbers.eof());
}

TEST_F(Animations, ATransformListenerIsToldOnce) {
    struct Listener : engine::Object, ITransformListener {
        void OnTransformChanged(engine::Transform&) override { ++calls; }
        int calls = 0;
    } listener;
    const auto object = Spawn<Transformable>(R"({"common::Transformable": {}})");
    object->AddListener(listener);
    // Adding the same listener twice registers it once. A count of 1 covers both halves: 2 would
    // mean a duplicate entry or a removal that left one behind.
    object->AddListener(listener);
    object->TransformChanged(object->GetTransform());
    object->RemoveListener(listener);
    object->TransformChanged(object->GetTransform());
    EXPECT_EQ(listener.calls, 1);
}

}  // namespace
