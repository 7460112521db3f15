/*
 * Runs animators on small state machines written as JSON and checks their state, pose and signals
 * after a known stretch of time. The fixture spawns one animator over a child Body at y 2 and
 * scale 2 and gathers its signals in a list; a test then sets a trigger, steps frames of mostly
 * 0.1 s and compares with sums done by hand. Moves count from the authored pose, so a walk 0.4 s
 * in shows Body at y 2.4. Tests that need another machine add a file and spawn their own animator
 * beside the fixture's.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace animator_tests {

// Counts in the animator's own `Exits` parameter, which the machine declares as 0, so a test reads
// the count through the animator and needs no hold on the behaviour itself.
class CountExits final : public StateBehaviour {
    void OnStateExit(Animator& animator) override {
        animator.SetInteger("Exits", animator.GetInteger("Exits") + 1);
    }
};
// The machine in `SetUp` names this type in its JSON, so it has to be registered under that same
// qualified name.
ENGINE_REGISTER(CountExits)

class AnimatorTest : public support::EngineTest {
protected:
    void SetUp() override {
        // The order of the transitions matters: Death comes before all else, and Kick, with its
        // extra condition, before Strike, which would otherwise take each Attack. Walk rises by 1
        // in a second, so its y offset is its clip time, and Strike leads back into it after 0.3
        // s.
        AddFile("unit.json", R"({"type": "engine::StateMachine",
            "parameters": {"Move": "trigger", "Attack": "trigger", "Hurt": "trigger", "Death": "trigger",
                           "Idle": false, "Pace": 1.0, "Variant": 0, "Exits": 0},
            "states": {
              "Idle": {},
              "Walk": {"speedParameter": "Pace", "clip": {"loop": true, "tracks": {"Body.y": [0, 1]},
                                                          "events": {"0": "Left", "0.5": "Right"}}},
              "Strike": {"next": "Walk", "behaviours": [{"type": "animator_tests::CountExits"}],
                         "clip": {"length": 0.3, "tracks": {"Body.x": 1}, "events": {"0.1": "Hit", "0.3": "Done"}}},
              "Kick": {},
              "Die": {"final": true, "clip": {"tracks": {"Body.scale": 0.5, "Body.active": {"0.5": false}}}}},
            "transitions": [{"to": "Die", "when": "Death", "blend": 0},
                            {"to": "Kick", "when": "Attack && Variant > 0"},
                            {"to": "Strike", "when": "Attack", "blend": 0.2},
                            {"to": "Walk", "when": "Move", "blend": 0},
                            {"from": "Walk", "to": "Idle", "when": "Idle", "after": 0.5}],
            "layers": [{"states": {"Calm": {}, "Flinch": {"clip": {"tracks": {"Body.y": 10}}, "next": "Calm"}},
                        "transitions": [{"to": "Flinch", "when": "Hurt", "blend": 0},
                                        {"from": "Flinch", "to": "Calm", "when": "Death", "blend": 0}]}]})");
        Make("");
    }

    // Spawns a further animator on the same machine and points `animator` and `body` at it. The
    // earlier one lives on and still reports to `heard`, so a test that needs it must keep its
    // references first. `moreFields` is pasted after the machine's name and so starts with a
    // comma.
    void Make(const std::string& moreFields) {
        animator = Spawn<Animator>(R"({"engine::Animator": {"machine": "unit.json")" + moreFields + R"(},
            "children": [{"name": "Body", "position": [0, 2, 0], "scale": 2}]})");
        body = animator->Owner().Find("Body")->GetTransform();
        animator->signalled.Subscribe(animator.Get(),
                                      [this](const std::string& name) { heard.push_back(name); });
    }

    // Sets the trigger before the first frame, so that frame already takes the transition and
    // spends its 0.1 s in the new state.
    void Fire(const std::string& trigger, int tenths = 1) {
        animator->SetTrigger(trigger);
        Step(tenths, 0.1f);
    }

    // The animator that `Make` spawned last, and its Body.
    Ref<Animator> animator;
    Ref<Transform> body;
    // Signal names in the order they came, from each animator that `Make` has spawned.
    std::vector<std::string> heard;
};

TEST_F(AnimatorTest, TakesTheFirstTransitionThatHoldsAndUsesUpItsTrigger) {
    // With Variant at 1 both Attack transitions hold, and the earlier one in the list leads to
    // Kick. With 0 only the one to Strike is left.
    animator->SetInteger("Variant", 1);
    Fire("Attack", 2);
    EXPECT_EQ(animator->CurrentState(), "Kick");
    EXPECT_FALSE(animator->GetBool("Attack"));
    animator->SetInteger("Variant", 0);
    Fire("Attack");
    EXPECT_EQ(animator->CurrentState(), "Strike");
    Fire("Death");
    // Die is final, so Move has no effect although its transition names no state to start from.
    Fire("Move");
    EXPECT_EQ(animator->CurrentState(), "Die");
}

TEST_F(AnimatorTest, ATimedTransitionWaitsForItsShareOfTheClip) {
    // The condition holds from the start, so only the clip's time can hold the transition back:
    // 0.4 s into Walk is short of its 0.5, and 0.6 s is past it.
    animator->SetBool("Idle", true);
    Fire("Move", 4);
    EXPECT_EQ(animator->CurrentState(), "Walk");
    Step(2, 0.1f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, EventsFireOnceEachWhateverTheFrameLength) {
    for (const int frames : {1, 3, 7, 100}) {
        heard.clear();
        // Each frame is 0.1 s long, so the clips advance by frames * 0.1 * 20 / frames = 2 s, be
        // it in one leap or in a hundred steps.
        animator->SetSpeed(20.f / frames);  // two seconds of clips in all
        Fire("Attack", frames);
        // Strike takes the first 0.3 s, with Done on its very end. The other 1.7 s are Walk, which
        // signals at 0, 0.5, 1 and 1.5 s and stops 0.7 into its second round, hence y 2.7.
        EXPECT_THAT(heard, ElementsAre("Hit", "Done", "Left", "Right", "Left", "Right")) << frames;
        EXPECT_NEAR(body->LocalPosition().y, 2.7f, 1e-3f) << frames;
    }
    // One exit for each of the four rounds, as Strike gives way to Walk once in each.
    EXPECT_EQ(animator->GetInteger("Exits"), 4);
}

TEST_F(AnimatorTest, ATriggerRestartsItsOwnState) {
    Fire("Attack", 2);
    // The second Attack comes 0.2 s into Strike, after Hit at 0.1 and before Done at 0.3. Starting
    // over signals Hit again and counts as leaving the state.
    Fire("Attack", 2);
    EXPECT_THAT(heard, ElementsAre("Hit", "Hit"));
    EXPECT_EQ(animator->GetInteger("Exits"), 1);
}

TEST_F(AnimatorTest, CrossFadesFromThePoseShown) {
    Fire("Move", 4);
    Fire("Attack");
    // Strike blends in over 0.2 s, so one frame is half of it: x is half way to 1, and y, which
    // Strike does not drive, half way from 2.4 back to 2.
    EXPECT_NEAR(body->LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(body->LocalPosition().y, 2.2f, 1e-4f);
}

TEST_F(AnimatorTest, LayersAddUpAndShareATrigger) {
    Fire("Move");
    Fire("Hurt");
    // Walk has reached 0.2 s and gives 2.2, to which the layer's Flinch adds its 10.
    EXPECT_NEAR(body->LocalPosition().y, 12.2f, 1e-4f);
    // Both layers wait for Death. The base taking it must not use it up before the layer above has
    // seen it, or Flinch would stay and keep y at 12.
    Fire("Death");
    EXPECT_EQ(animator->CurrentState(0), "Die");
    EXPECT_EQ(animator->CurrentState(1), "Calm");
    EXPECT_EQ(body->LocalPosition().y, 2);
}

// A layer at a state without a clip writes nothing, and is not even sampled again; a fade from it still
// starts at rest.
TEST_F(AnimatorTest, ALayerCrossFadesFromAStateWithoutAClip) {
    AddFile("flinch.json", R"({"type": "engine::StateMachine", "parameters": {"Hurt": "trigger"},
        "states": {"Walk": {"clip": {"loop": true, "tracks": {"Body.x": [0, 1]}}}},
        "layers": [{"states": {"Calm": {}, "Flinch": {"clip": {"tracks": {"Body.y": 10}}}},
                    "transitions": [{"to": "Flinch", "when": "Hurt", "blend": 0.2}]}]})");
    const auto flinching = Spawn<Animator>(R"({"engine::Animator": {"machine": "flinch.json"},
        "children": [{"name": "Body", "position": [0, 2, 0]}]})");
    const Ref<Transform> piece = flinching->Owner().Find("Body")->GetTransform();
    // Leaves the layer in Calm for a few frames, so that the fade starts from a state that has
    // long stopped writing.
    Step(3, 0.1f);
    flinching->SetTrigger("Hurt");
    Step(1, 0.1f);
    EXPECT_NEAR(piece->LocalPosition().y, 7, 1e-4f);  // half way from 2 at rest to 12
    Step(1, 0.1f);
    EXPECT_NEAR(piece->LocalPosition().y, 12, 1e-4f);
}

// A state that no transition leaves, as in many layers, plays on at its speed and signals its events, even
// where its clip finds nothing to drive.
TEST_F(AnimatorTest, AStateWithoutExitsPlaysOnAtItsSpeed) {
    // Blink runs at twice the speed through Pace, while Tick in the layer has no speed parameter
    // and keeps to plain time. The question mark lets Tail be missing without an error.
    AddFile("blink.json", R"({"type": "engine::StateMachine", "parameters": {"Pace": 2.0},
        "states": {"Blink": {"speedParameter": "Pace",
                             "clip": {"loop": true, "tracks": {"Body.x": [0, 1]}, "events": {"0.5": "Shut"}}}},
        "layers": [{"states": {"Tick": {"clip": {"loop": true, "tracks": {"Tail?.x": [0, 1]},
                                                 "events": {"0.25": "Tock"}}}}}]})");
    const auto blinking = Spawn<Animator>(R"({"engine::Animator": {"machine": "blink.json"},
        "children": [{"name": "Body"}]})");
    blinking->signalled.Subscribe(blinking.Get(), [this](const std::string& name) { heard.push_back(name); });
    const Ref<Transform> piece = blinking->Owner().Find("Body")->GetTransform();
    Step(2, 0.1f);
    EXPECT_NEAR(piece->LocalPosition().x, 0.4f, 1e-4f);
    // Blink is at 0.4 and Tick at 0.2, each just short of its event.
    EXPECT_TRUE(heard.empty());
    blinking->SetFloat("Pace", 1);
    Step(7, 0.1f);
    // At a Pace of 1, seven frames carry the clip from 0.4 to 1.1, which the loop wraps to 0.1.
    EXPECT_NEAR(piece->LocalPosition().x, 0.1f, 1e-4f);
    // Tock at 0.25 and Shut at 0.5 come at nearly the same moment of this stretch, so their order
    // is left open.
    EXPECT_THAT(heard, testing::UnorderedElementsAre("Shut", "Tock"));
}

// Animators alike resample their walk into one shared pose. Each must still show its own time, and fade
// from it, whichever wrote the pose last.
TEST_F(AnimatorTest, AnimatorsAlikeShowAndLeaveTheirOwnPose) {
    // `Make` below replaces both members, so the first pair is kept here.
    const Ref<Animator> first = animator;
    const Ref<Transform> firstBody = body;
    Fire("Move", 2);
    Make("");
    Fire("Move", 3);
    // The first has walked 0.2 s alone and 0.3 s beside the second, which has only the 0.3 s.
    EXPECT_NEAR(firstBody->LocalPosition().y, 2.5f, 1e-4f);
    EXPECT_NEAR(body->LocalPosition().y, 2.3f, 1e-4f);
    first->SetTrigger("Attack");
    Step(1, 0.1f);
    EXPECT_NEAR(firstBody->LocalPosition().y, 2.25f, 1e-4f);  // half way back from 0.5 into the walk
    EXPECT_NEAR(body->LocalPosition().y, 2.4f, 1e-4f);
}

// Animators of one template share their bound clips. One that binds a clip otherwise, as with another scale
// of its moves, must not share it, and one that outlives the others plays on.
TEST_F(AnimatorTest, AnimatorsShareTheirClipsOnlyWhereBoundAlike) {
    const Ref<Animator> first = animator;
    const Ref<Transform> firstBody = body;
    // Three times the move, so 0.2 s of Walk lifts this Body by 0.6 where the first one rises by
    // 0.2.
    Make(R"(, "moveScale": 3)");
    first->SetTrigger("Move");
    animator->SetTrigger("Move");
    Step(2, 0.1f);
    EXPECT_NEAR(firstBody->LocalPosition().y, 2.2f, 1e-4f);
    EXPECT_NEAR(body->LocalPosition().y, 2.6f, 1e-4f);
    const Ref<Animator> second = animator;
    Make("");
    animator->SetTrigger("Move");
    Step(1, 0.1f);
    EXPECT_NEAR(body->LocalPosition().y, 2.1f, 1e-4f) << "alike with the first";
    // Takes away the animator that was first to bind the clip while the third, bound alike, is
    // still walking on it.
    first->Owner().Destroy();
    Step(1, 0.1f);
    EXPECT_NEAR(body->LocalPosition().y, 2.2f, 1e-4f) << "with the first gone";
    // The second has walked 0.2, 0.1 and 0.1 s, and its scale of 3 must have outlasted both the
    // arrival of the third and the loss of the first.
    EXPECT_NEAR(second->Owner().Find("Body")->GetTransform().LocalPosition().y, 2.0f + 3 * 0.4f, 1e-4f);
}

// A layer that plays on in its state samples its clip over the pose of the last frame. Neither what a fade or
// the state before left on the lanes that the clip does not drive, nor a track meeting another, may stay.
TEST_F(AnimatorTest, SamplingAgainLeavesNothingOfTheFrameBefore) {
    // Constant looping tracks make each frame's right answer the same, so anything left over
    // shows. Grow drives all the axes and Squash only y, so a leftover 2 would show on x or z. Bob
    // drives y by two tracks, Body and Body?, whose 1 and 2 add to the authored 2 and make 5
    // without piling up.
    AddFile("squash.json", R"({"type": "engine::StateMachine",
        "parameters": {"Squash": "trigger", "Snap": "trigger", "Grow": "trigger"},
        "states": {"Grow": {"clip": {"loop": true, "tracks": {"Body.scale": [2, 2]}}},
                   "Squash": {"clip": {"loop": true, "tracks": {"Body.scaleY": [0.5, 0.5]}}}},
        "transitions": [{"to": "Squash", "when": "Squash", "blend": 0.2},
                        {"to": "Squash", "when": "Snap", "blend": 0},
                        {"to": "Grow", "when": "Grow", "blend": 0}],
        "layers": [{"states": {"Bob": {"clip": {"loop": true, "tracks": {"Body.y": [1, 1], "Body?.y": [2, 2]}}}}}]})");
    const auto squashing = Spawn<Animator>(R"({"engine::Animator": {"machine": "squash.json"},
        "children": [{"name": "Body", "position": [0, 2, 0]}]})");
    const Ref<Transform> piece = squashing->Owner().Find("Body")->GetTransform();
    const auto expectScale = [&](const std::string& trigger, int frames, Vec3 scale) {
        squashing->SetTrigger(trigger);
        for (int frame = 0; frame < frames; ++frame) {
            Step(1, 0.1f);
            // Only the last two frames are checked. Squash fades for 0.2 s, the first two of its
            // five frames, and is out of the fade by then; Snap has no fade, so its entry and the
            // first sampling after it are both compared.
            if (frame >= frames - 2) {
                EXPECT_EQ(piece->LocalScale(), scale) << trigger << " " << frame;
                EXPECT_EQ(piece->LocalPosition().y, 5) << trigger << " " << frame;
            }
        }
    };
    expectScale("Grow", 3, Vec3(2));
    expectScale("Squash", 5, Vec3(1, 0.5f, 1));
    expectScale("Grow", 2, Vec3(2));
    expectScale("Snap", 2, Vec3(1, 0.5f, 1));
}

// A rig keeps the turn of pitch and yaw while they stay the same, and must still match `FromEuler` exactly.
TEST_F(AnimatorTest, TurnsExactlyAsEulerAnglesDo) {
    AddFile("turn.json", R"({"type": "engine::StateMachine", "parameters": {"Tilt": "trigger"},
        "states": {"Roll": {"clip": {"tracks": {"Body.angle": [0, 80]}}},
                   "Tilt": {"clip": {"tracks": {"Body.angle": [0, 80], "Body.pitch": [0, 40]}}}},
        "transitions": [{"to": "Tilt", "when": "Tilt", "blend": 0}]})");
    const auto turning = Spawn<Animator>(R"({"engine::Animator": {"machine": "turn.json"},
        "children": [{"name": "Body", "rotation": [20, -150, 7]}]})");
    const Ref<Transform> piece = turning->Owner().Find("Body")->GetTransform();
    const Vec3 authored = piece->LocalEuler();
    // Takes each authored angle as its signed difference from zero, so -150 stays negative however
    // the transform reports it. The comparison below is exact, so the sum must be built from the
    // same numbers.
    const Vec3 rest(DeltaAngle(0, authored.x), DeltaAngle(0, authored.y), DeltaAngle(0, authored.z));
    for (const Vec3& turn : {Vec3(0, 0, 5), Vec3(0, 0, 10)}) {
        // A sixteenth of a second has no rounding in binary: 80 degrees a second give exactly 5
        // and then 10.
        Step(1, 0.0625f);
        EXPECT_EQ(piece->LocalRotation(), FromEuler(rest + turn));
    }
    // Now pitch changes as well, by 2.5 a frame, so a turn of pitch and yaw kept from Roll would
    // be out of date. Without a blend the roll starts again from 0.
    turning->SetTrigger("Tilt");
    for (const Vec3& turn : {Vec3(2.5f, 0, 5), Vec3(5, 0, 10)}) {
        Step(1, 0.0625f);
        EXPECT_EQ(piece->LocalRotation(), FromEuler(rest + turn));
    }
}

TEST_F(AnimatorTest, SpeedsMultiplyAndOnlyRealTimeRunsInAPause) {
    animator->SetSpeed(0.5f);
    animator->SetFloat("Pace", 4);
    Fire("Move");
    // The animator's 0.5 times a Pace of 4 is double speed, so 0.1 s moves the walk by 0.2.
    EXPECT_NEAR(body->LocalPosition().y, 2.2f, 1e-4f);

    const Ref<Transform> paused = body;
    Time::SetScale(0);
    // Replaces the machine's Walk by a clip that sinks. At three times the move, 0.1 s of real
    // time takes 0.3 off the authored 2, while the first animator stands still.
    Make(R"(, "realTime": true, "moveScale": 3, "clips": {"Walk": {"tracks": {"Body.y": [0, -1]}}})");
    Fire("Move");
    EXPECT_NEAR(paused->LocalPosition().y, 2.2f, 1e-4f);
    EXPECT_NEAR(body->LocalPosition().y, 1.7f, 1e-4f);
}

TEST_F(AnimatorTest, StartsAfreshOnReuseAndKeepsOnlyATriggerOfThatFrame) {
    animator->SetInteger("Variant", 3);
    // Six frames take Die past 0.5 s, where its clip switches Body off.
    Fire("Death", 6);
    ASSERT_FALSE(body->Owner().IsActiveSelf());
    animator->Owner().SetActive(false);
    // Sets a trigger while the object is off and lets a frame go by, so it must be forgotten. Were
    // it kept, Death would win over Move below, as it comes first in the list.
    Fire("Death");

    animator->SetTrigger("Move");
    animator->Owner().SetActive(true);
    // The authored pose has to be back as soon as the object is active, before any frame has run.
    EXPECT_TRUE(body->Owner().IsActive());
    EXPECT_EQ(body->LocalScale(), Vec3(2));
    EXPECT_EQ(animator->GetInteger("Variant"), 0);
    Step(2);
    EXPECT_EQ(animator->CurrentState(), "Walk");
}

TEST_F(AnimatorTest, AListenerMayPutTheObjectAway) {
    // Subscribed after the fixture's listener, so Hit is already noted when this one switches the
    // object off.
    animator->signalled.Subscribe(animator.Get(), [this] { animator->Owner().SetActive(false); });
    // One frame now covers 2 s and with them Done and Walk's events, none of which may follow once
    // the object is off. Nor may the pose of that frame be written over the restored one.
    animator->SetSpeed(20);
    Fire("Attack");
    EXPECT_THAT(heard, ElementsAre("Hit"));
    EXPECT_EQ(body->LocalPosition(), Vec3(0, 2, 0));
}

TEST_F(AnimatorTest, RefusesABrokenMachineNamingTheFileAndTheFault) {
    // Each pair holds the fields of a machine and a part of the message they must cause. N is not
    // declared either, but the fault asked for there is the number in the comparison.
    const std::pair<std::string, std::string> cases[] = {
        {R"("states": {})", "need a state"},
        {R"("states": {"A": {"next": "B"}})", "no state \"B\""},
        {R"("states": {"A": {}}, "transitions": [{"to": "A", "when": "Go"}])", "no parameter \"Go\""},
        {R"("states": {"A": {}}, "transitions": [{"to": "A", "when": "N >= 1"}])", "with a number"},
        {R"("states": {"A": {"clip": {"tracks": {"Body.wobble": 1}}}})", "wobble"},
        {R"("states": {"A": {"clip": {"tracks": {"Body.x": {"2": 1}}}}})", "past the clip's end"},
        {R"("states": {"A": {"clip": {"length": 0, "loop": true}}})", "needs a length"},
    };
    int number = 0;
    for (const auto& [fields, fault] : cases) {
        // A file of its own for each case, so the message can be checked for naming the right one.
        const std::string path = fmt::format("broken{}.json", ++number);
        AddFile(path, R"({"type": "engine::StateMachine", )" + fields + "}");
        EXPECT_THAT([&] { LoadAsset<StateMachine>(path); },
                    testing::ThrowsMessage<LoadError>(testing::AllOf(HasSubstr(path), HasSubstr(fault))));
    }
}

}  // namespace animator_tests
