/*
 * Steps the physics with a sphere called the bolt on layer "Spell" and compares the contact
 * reports its listener writes down with an exact list. The fixture supplies the layer matrix and
 * the bolt; a test then places, moves, switches or destroys other colliders and calls Heard().
 * That call runs one step and empties the bolt's list, so an expectation on it covers just the
 * time since the call before. Recorders on other objects aren't emptied, so their lists hold the
 * whole test.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ContactListener.h"
#include "Engine/Physics/LayerMatrix.h"
#include "Support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Recorder final : public Component, public IContactListener {
public:
    std::vector<std::string> reports;
    // Starts as a function that does nothing, because calling an empty std::function would throw.
    // Tests replace it to act from inside a report.
    std::function<void()> afterBegin = [] {};

private:
    void OnContactBegin(Ref<Collider> other) override {
        reports.push_back("begin " + other->Owner().Name());
        // Runs after the report is written, so "begin" is on the list even if the hook throws.
        afterBegin();
    }
    void OnContactStay(Ref<Collider> other) override { reports.push_back("stay " + other->Owner().Name()); }
    void OnContactEnd(Ref<Collider> other) override { reports.push_back("end " + other->Owner().Name()); }
};

class ContactTest : public support::EngineTest {
protected:
    void SetUp() override {
        // The matrix pairs "Spell" with "Enemy" alone, so balls on "Castle" or "Default" that
        // overlap the bolt must stay unheard.
        AddFile(LayerMatrix::Path, R"({"type": "engine::LayerMatrix", "contacts": {"Spell": ["Enemy"]}})");
        bolt = Ball("Bolt", "Spell", 0);
        recorder = bolt->Add<Recorder>();
    }

    static Ref<SceneObject> Ball(std::string name, std::string_view layer, float z) {
        const Ref<SceneObject> ball = SceneObject::Create(std::move(name));
        ball->SetLayer(Layers::Index(layer));
        ball->Add<SphereCollider>();
        MoveTo(ball, z);
        return ball;
    }

    static void MoveTo(const Ref<SceneObject>& object, float z) {
        object->GetTransform().SetPosition({0, 0, z});
    }

    /// Runs one physics step and returns what the bolt heard.
    std::vector<std::string> Heard() {
        Step(1, Time::FixedDelta);
        return std::exchange(recorder->reports, {});
    }

    Ref<SceneObject> bolt;
    Ref<Recorder> recorder;
};

TEST_F(ContactTest, BeginsStaysAndEndsOncePerStepForBothObjectsAlone) {
    // At 0.9 two balls of the default radius touch; at 1.1, further down, they no longer do.
    const Ref<SceneObject> orc = Ball("Orc", "Enemy", 0.9f);
    const Ref<Recorder> orcs = orc->Add<Recorder>();
    // A listener on a child object and a disabled one on the bolt itself both sit next to a
    // working listener, yet must hear nothing.
    const Ref<Recorder> childs = SceneObject::Create("Child", bolt)->Add<Recorder>();
    const Ref<Recorder> disabled = bolt->Add<Recorder>();
    disabled->SetEnabled(false);

    EXPECT_THAT(Heard(), ElementsAre("begin Orc"));
    EXPECT_THAT(Heard(), ElementsAre("stay Orc"));
    MoveTo(orc, 1.1f);
    EXPECT_THAT(Heard(), ElementsAre("end Orc"));
    EXPECT_THAT(Heard(), IsEmpty());

    EXPECT_THAT(orcs->reports, ElementsAre("begin Bolt", "stay Bolt", "end Bolt"));
    EXPECT_THAT(childs->reports, IsEmpty());
    EXPECT_THAT(disabled->reports, IsEmpty());
}

TEST_F(ContactTest, FollowsGameTimeAndTheLayerMatrix) {
    Ball("Orc", "Enemy", 0);
    Ball("Castle", "Castle", 0);
    Time::SetScale(0);
    EXPECT_THAT(Heard(), IsEmpty());
    // At scale 2 one FixedDelta of real time is two of game time, so a single Heard() covers two
    // physics steps: the first begins the contact, the second finds it staying. At scale 0 no step
    // came due.
    Time::SetScale(2);
    EXPECT_THAT(Heard(), ElementsAre("begin Orc", "stay Orc"));
}

TEST_F(ContactTest, SwitchingEitherSideOffForgetsThePairWithoutAnEnd) {
    const Ref<SceneObject> orc = Ball("Orc", "Enemy", 0);
    Heard();

    orc->SetActive(false);
    EXPECT_THAT(Heard(), IsEmpty());
    orc->SetActive(true);
    EXPECT_THAT(Heard(), ElementsAre("begin Orc"));

    // Off and on again between two steps still drops the pair: the next report is a new "begin",
    // neither a "stay" nor an "end".
    bolt->Get<Collider>()->SetEnabled(false);
    bolt->Get<Collider>()->SetEnabled(true);
    EXPECT_THAT(Heard(), ElementsAre("begin Orc"));

    orc->Destroy();
    // Whatever this first step after the destruction reports is dropped; the rule checked is that
    // the one after it is silent.
    Heard();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(ContactTest, AFastBoltMeetsWhatItPassesInOrder) {
    // Far is created before Near, so the expected order can't come from creation; it has to follow
    // the path.
    Ball("Far", "Enemy", 8);
    Ball("Near", "Enemy", 4);
    // Stands 1.1 to the side of the path, just beyond touching distance, and so must not appear.
    Ball("Aside", "Enemy", 0)->GetTransform().SetPosition({1.1f, 0, 6});
    Heard();

    // One step takes the bolt from 0 to 12, past both balls and clear of them at the end.
    // Comparing end positions alone would find nothing.
    MoveTo(bolt, 12);

    EXPECT_THAT(Heard(), ElementsAre("begin Near", "begin Far"));
    EXPECT_THAT(Heard(), ElementsAre("end Near", "end Far"));
}

TEST_F(ContactTest, NothingIsSweptAcrossAnActivationOrAWarp) {
    const Ref<SceneObject> orc = Ball("Orc", "Enemy", 5);
    Heard();

    // Switching off and on makes the bolt start afresh, so its jump from 0 to 10 isn't swept over
    // the orc at 5.
    bolt->SetActive(false);
    bolt->SetActive(true);
    MoveTo(bolt, 10);
    EXPECT_THAT(Heard(), IsEmpty());

    orc->Add<NavigationAgent>()->Warp({0, 0, 15});
    EXPECT_THAT(Heard(), IsEmpty());

    // The same stretch as the warp, backwards and by a plain move: from 15 to 5 the orc passes the
    // bolt at 10, and this time it is swept.
    MoveTo(orc, 5);
    EXPECT_THAT(Heard(), ElementsAre("begin Orc"));
}

TEST_F(ContactTest, AGrowingConeAndALateListenerBothBegin) {
    const Ref<SceneObject> orc = Ball("Orc", "Enemy", 6);
    const Ref<ConeCollider> cone = Spawn<ConeCollider>(R"({"layer": "Spell", "engine::ConeCollider": {}})");
    Heard();
    // From here Heard() reads the cone's listener instead of the bolt's. It joins after the cone
    // has already been through a step.
    recorder = cone->Owner().Add<Recorder>();
    EXPECT_THAT(Heard(), IsEmpty());

    // Neither object moves; the cone's new length of 6 is what reaches the orc.
    cone->SetDistance(6);

    EXPECT_THAT(Heard(), ElementsAre("begin Orc"));
}

TEST_F(ContactTest, AListenerMayReuseItsObjectAndFailWithoutHarm) {
    Ball("First", "Enemy", 0);
    Ball("Second", "Enemy", 0);
    const Ref<Recorder> other = Ball("Other", "Spell", 0)->Add<Recorder>();
    // Leaves the bolt active but far away, adds 100 colliders while reports are still going out,
    // then throws. The switch drops the bolt's remaining contacts, so "Second" isn't reported to
    // it, while the other spell still hears both.
    recorder->afterBegin = [&] {
        bolt->SetActive(false);
        MoveTo(bolt, 50);
        bolt->SetActive(true);
        for (int i = 0; i < 100; ++i) {
            Ball("Spark", "Default", 0);
        }
        throw Error("burnt out");
    };

    EXPECT_THAT(Heard(), ElementsAre("begin First"));
    EXPECT_THAT(other->reports, ElementsAre("begin First", "begin Second"));
    EXPECT_EQ(TakeErrors("burnt out"), 1);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(ContactTest, EveryListenerHearsThoughAnEarlierOneAddsColliders) {
    Ball("Orc", "Enemy", 0);
    const Ref<Recorder> second = bolt->Add<Recorder>();
    // The new colliders arrive between the reports to two listeners of one object; the second must
    // still get its own.
    recorder->afterBegin = [] {
        for (int i = 0; i < 100; ++i) {
            Ball("Spark", "Default", 50);
        }
    };

    EXPECT_THAT(Heard(), ElementsAre("begin Orc"));
    EXPECT_THAT(second->reports, ElementsAre("begin Orc"));
}

}  // namespace
