/*
 * Drives a live world through short scripts and checks the exact order in which component hooks
 * run. Objects are spawned from JSON, their probes write "object.hook" entries into one shared
 * journal, and reading the journal empties it, so an expected string covers just what happened
 * since the last look. One-shot reactions keyed by such an entry let a test throw, destroy or
 * reparent from inside a hook. Switching an object takes effect at once, while updates,
 * destruction and scene changes wait for Step. The fixture near the end adds scene files and
 * reuses the same journal.
 */
#include <sstream>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/SingleComponent.h"
#include "Engine/Scene/World.h"
#include "Support/EngineTest.h"

using namespace engine;

namespace {

struct Journal {
    std::string text;
    std::map<std::string, std::function<void(Component&)>> reactions;

    // The entry is written before its reaction runs, so hooks that the reaction sets off are
    // listed after their cause: switching A off inside "A.on" gives "A.on A.off".
    void Note(Component& component, const std::string& hook) {
        const std::string entry = component.Owner().Name() + "." + hook;
        text += (text.empty() ? "" : " ") + entry;
        // Extracting takes the reaction out of the map before the call but keeps it alive during
        // it. It therefore runs once, a nested hook with the same entry cannot start it again, and
        // it may add new reactions.
        if (const auto reaction = reactions.extract(entry)) {
            reaction.mapped()(component);
        }
    }
};

/// Notes each of its hooks in the journal.
struct Probe : Component {
    void WhenCreated() override { Single<Journal>().Note(*this, "created"); }
    void WhenEnabled() override { Single<Journal>().Note(*this, "on"); }
    void FirstUpdate() override { Single<Journal>().Note(*this, "first"); }
    void Update() override { Single<Journal>().Note(*this, "update"); }
    void WhenDisabled() override { Single<Journal>().Note(*this, "off"); }
    void WhenDestroyed() override { Single<Journal>().Note(*this, "destroyed"); }
};
ENGINE_REGISTER(Probe)

/// Notes the moves of its object.
struct MoveProbe : Component {
    void WhenEnabled() override { GetTransform().WatchMoves(*this); }
    void WhenMoved() override { Single<Journal>().Note(*this, "moved"); }
};
ENGINE_REGISTER(MoveProbe)

struct Keeper : SingleComponent<Keeper> {};
ENGINE_REGISTER(Keeper)

constexpr const char* Family = R"({"name": "A", "Probe": {}, "children": [
    {"name": "B", "Probe": {}}, {"name": "Idle", "active": false, "Probe": {}}]})";

class Scene : public support::EngineTest {
protected:
    // Leaves the journal text empty, so a call whose result is ignored serves to discard the noise
    // of the setup before the part under test.
    static std::string Hooks() { return std::exchange(Single<Journal>().text, ""); }
    // A second reaction for the same entry replaces one still waiting. Reactions that capture
    // locals by reference must fire before the test body ends.
    static void On(const std::string& entry, std::function<void(Component&)> reaction) {
        Single<Journal>().reactions[entry] = std::move(reaction);
    }
};

// "Idle" starts inactive and is missing from every expected string, even for "created" and
// "destroyed": an object gets its first hook when it first becomes active.
TEST_F(Scene, HooksRunInAuthoredOrderAndNeverOnAnObjectThatWasNeverActive) {
    const Ref<SceneObject> a = Spawn(Family);
    EXPECT_EQ(Hooks(), "A.created B.created A.on B.on");
    // Every first update of the step comes before any update. Switching off and on again does not
    // repeat it, which is why the last string starts with "A.update".
    Step();
    EXPECT_EQ(Hooks(), "A.first B.first A.update B.update");
    a->SetActive(false);
    a->SetActive(true);
    EXPECT_EQ(Hooks(), "A.off B.off A.on B.on");

    const Ref<Probe> b = a->Find("B")->Get<Probe>();
    // Checks from inside the parent's last hook that the child still resolves, so a hook may use
    // its subtree while it is being destroyed.
    On("A.destroyed", [&](Component&) { EXPECT_TRUE(b); });
    // Destroying only marks the tree. The reference stays valid until the step, which still runs
    // one round of updates before the "off" and "destroyed" hooks.
    a->Destroy();
    EXPECT_TRUE(b);
    Step();
    EXPECT_EQ(Hooks(), "A.update B.update A.off B.off A.destroyed B.destroyed");
    EXPECT_THROW(b->Owner(), MissingObjectError);
    EXPECT_EQ(Single<World>().ObjectCount(), 0u);
}

// The throwing hook costs A nothing but the rest of that one call: B is still created and A itself
// is still switched on, with a single error logged.
TEST_F(Scene, AnErrorInAHookIsLoggedAndTheRestRun) {
    On("A.created", [](Component&) { throw Error("on purpose"); });
    Spawn(Family);
    EXPECT_EQ(Hooks(), "A.created B.created A.on B.on");
    EXPECT_EQ(TakeErrors("on purpose"), 1);
}

// The destruction requested in "A.created" stops the spawn from going on: A is not switched on, so
// it gets no "off" either, and the child B gets no hooks at all.
TEST_F(Scene, AnObjectDestroyedInItsOwnCreationGetsOnlyDestroyed) {
    On("A.created", [](Component& a) { a.Owner().Destroy(); });
    Spawn(Family);
    Step();
    EXPECT_EQ(Hooks(), "A.created A.destroyed");
}

TEST_F(Scene, HooksMayRearrangeWhatIsBeingSwitchedOrDestroyed) {
    // A goes inactive before the switching reaches B, so B gets neither "on" nor "off" here. The
    // reaction is then spent, and the later activation goes through for both.
    On("A.on", [](Component& a) { a.Owner().SetActive(false); });
    const Ref<SceneObject> a = Spawn(Family);
    EXPECT_EQ(Hooks(), "A.created B.created A.on A.off");

    a->SetActive(true);
    const Ref<SceneObject> b = a->Find("B");
    Ref<SceneObject> late;
    // B leaves while the tree is being switched off, before any "destroyed" hook has run, and so
    // survives. "Late" is created under A once A is already ending, and goes with it.
    On("B.off", [](Component& probe) { probe.Owner().SetParent(nullptr); });
    On("A.destroyed", [&](Component& probe) { late = SceneObject::Create("Late", probe.Owner()); });
    a->Destroy();
    Step();
    EXPECT_FALSE(a || late);
    EXPECT_TRUE(b->Get<Probe>()->IsLive());
}

// What a "destroyed" hook moves into the dying subtree goes with it, and what it moves out goes all the same.
TEST_F(Scene, WhatADestroyedHookMovesInOrOutEndsOnceWithTheRest) {
    const Ref<SceneObject> a = Spawn(Family);
    const Ref<SceneObject> c = Spawn(R"({"name": "C", "Probe": {}})");
    Step();
    Hooks();
    // C joins A after A and B were switched off, so its own "off" comes at once, between
    // "A.destroyed" and "B.destroyed", and its end comes last. B moves to the root too late to
    // escape, hence the object count of zero.
    On("A.destroyed", [&](Component&) { c->SetParent(a); });
    On("B.destroyed", [](Component& b) { b.Owner().SetParent(nullptr); });
    a->Destroy();
    Step();
    EXPECT_EQ(Hooks(), "A.update B.update C.update A.off B.off A.destroyed C.off B.destroyed C.destroyed");
    EXPECT_FALSE(a || c);
    EXPECT_EQ(Single<World>().ObjectCount(), 0u);
}

// Members that leave leave holes, closed only once they are many, and those that come back join at the end.
TEST_F(Scene, UpdatesKeepTheOrderOfJoiningWhileMembersComeAndGo) {
    std::vector<Ref<SceneObject>> objects;
    for (int i = 0; i < 6; ++i) {
        objects.push_back(Spawn(R"({"name": "P)" + std::to_string(i) + R"(", "Probe": {}})"));
    }
    Step();
    // Keeps just the object names of the update entries, since turning objects on and off also
    // leaves "on" and "off" in the journal. "P1.on P1.update P5.update" becomes "P1 P5".
    const auto updates = [] {
        std::string names;
        std::istringstream hooks(Hooks());
        for (std::string entry; hooks >> entry;) {
            if (entry.ends_with(".update")) {
                names += (names.empty() ? "" : " ") + entry.substr(0, entry.find('.'));
            }
        }
        return names;
    };
    // Switches in the order given, not by index, and that order decides the place on return: {3,
    // 0} puts P3 ahead of P0.
    const auto turn = [&](bool on, std::initializer_list<int> which) {
        for (const int i : which) {
            objects[i]->SetActive(on);
        }
    };
    EXPECT_EQ(updates(), "P0 P1 P2 P3 P4 P5");

    // Four of the six leave, so P1 and P5 remain. P3 and P0 then join behind them, giving "P1 P5
    // P3 P0".
    turn(false, {0, 2, 3, 4});
    Step();
    EXPECT_EQ(updates(), "P1 P5");
    turn(true, {3, 0});
    Step();
    EXPECT_EQ(updates(), "P1 P5 P3 P0");
    turn(false, {5, 3, 1});
    Step();
    EXPECT_EQ(updates(), "P0");
    turn(true, {5});
    // Going off and on between two steps still costs P0 its place: it was ahead of P5, which had
    // just rejoined, and now follows it.
    turn(false, {0});
    turn(true, {0});
    Step();
    EXPECT_EQ(updates(), "P5 P0");
    turn(false, {5});
    turn(true, {1});
    Step();
    EXPECT_EQ(updates(), "P0 P1");
}

TEST_F(Scene, AComponentHasItsOwnSwitchAndEnd) {
    // A component disabled from the start is still created, unlike one on an inactive object, but
    // gets no "on", first update or update.
    const Ref<Probe> probe = Spawn<Probe>(R"({"name": "A", "Probe": {"enabled": false}})");
    Step();
    EXPECT_EQ(Hooks(), "A.created");

    Event<> event;
    probe->SetEnabled(true);
    // Of the two subscriptions, the first ends when the component is disabled, leaving a count of
    // 1. The plain one lasts until the component itself is destroyed, which brings the count to 0.
    event.SubscribeWhileEnabled(probe.Get(), [] {});
    event.Subscribe(probe.Get(), [] {});
    probe->SetEnabled(false);
    EXPECT_EQ(event.ListenerCount(), 1u);

    const Ref<SceneObject> owner = probe->Owner();
    // The probe is already off, so its removal adds "destroyed" without a second "off". Its owner
    // lives on without it.
    probe->RemoveComponent();
    Step();
    EXPECT_EQ(Hooks(), "A.on A.off A.destroyed");
    EXPECT_EQ(event.ListenerCount(), 0u);
    EXPECT_FALSE(owner->Get<Probe>());
}

TEST_F(Scene, AComponentKeptBeyondItsEndCannotReachThePlacement) {
    const Ref<SceneObject> object = Spawn(R"({"name": "A", "Probe": {}, "Probe#2": {}})");
    // These shared pointers keep the component memory alive past its destruction, so the calls
    // below reach a real object whose place in the scene is gone and must throw instead of
    // touching a dead transform.
    const std::vector<std::shared_ptr<Component>> kept = object->ComponentList();
    kept[1]->RemoveComponent();
    Step();
    EXPECT_THROW(kept[1]->GetTransform(), MissingObjectError);

    Hooks();
    // During the "destroyed" hook the transform is still reachable; only afterwards does asking
    // for it throw. An error here would not break the expected string, as the entry is noted
    // before the reaction.
    On("A.destroyed", [](Component& probe) { probe.GetTransform().SetLocalY(1); });
    object->Destroy();
    Step();
    EXPECT_EQ(Hooks(), "A.update A.off A.destroyed");
    EXPECT_THROW(kept[0]->GetTransform(), MissingObjectError);
}

// The hooks that a move of the children named, a letter each and spaces between, leaves in the log.
std::string MovedHooks(std::string_view names) {
    std::string hooks;
    for (const char name : names) {
        if (name != ' ') {
            hooks += (hooks.empty() ? "" : " ") + std::string(1, name) + ".moved";
        }
    }
    return hooks;
}

TEST_F(Scene, AMoveReachesTheDescendantsAsTheTreeStandsNow) {
    const Ref<SceneObject> top = Spawn(R"({"name": "Top", "MoveProbe": {}, "children": [
        {"name": "A", "position": [1, 0, 0], "MoveProbe": {}, "children": [
            {"name": "A1", "position": [0, 0, 1], "MoveProbe": {}}]},
        {"name": "B", "position": [0, 2, 0], "MoveProbe": {}}]})");
    const std::vector<Ref<MoveProbe>> probes = top->GetAllInChildren<MoveProbe>();
    // Reads every surviving probe's world position first, because a watcher is told of a move only
    // if its pose was read since the last one. Probes that were destroyed with their object are
    // skipped.
    const auto moveTop = [&](Vec3 position) {
        for (const Ref<MoveProbe>& probe : probes) {
            if (probe) {
                probe->GetTransform().Position();
            }
        }
        top->GetTransform().SetPosition(position);
        return Hooks();
    };
    const Ref<SceneObject> a = top->Find("A");
    const Ref<SceneObject> a1 = top->Find("A/A1");
    const Ref<SceneObject> b = top->Find("B");
    Step();
    Hooks();

    // Descendants are told before their parent and siblings in child order. A1 then stands at z 6,
    // its own 1 on top of the 5 of Top.
    EXPECT_EQ(moveTop({0, 0, 5}), "A1.moved A.moved B.moved Top.moved");
    EXPECT_EQ(a1->GetTransform().Position(), Vec3(1, 0, 6));
    b->SetSiblingIndex(0);
    EXPECT_EQ(moveTop({0, 0, 6}), "B.moved A1.moved A.moved Top.moved");
    // A1 keeps its world place (1, 0, 7) under its new parent, so raising A no longer affects it.
    // From here on it is told with B, and it is destroyed with B as well.
    a1->SetParent(b, Keep::World);
    a->GetTransform().SetLocalY(3);
    EXPECT_EQ(a1->GetTransform().Position(), Vec3(1, 0, 7));
    Hooks();
    EXPECT_EQ(moveTop({0, 0, 7}), "A1.moved B.moved A.moved Top.moved");
    EXPECT_EQ(a1->GetTransform().Position(), Vec3(1, 0, 8));

    b->Destroy();
    Step();
    EXPECT_EQ(moveTop({0, 0, 8}), "A.moved Top.moved");
    EXPECT_EQ(a->GetTransform().Position(), Vec3(1, 3, 8));
}

// A watcher is told once for each time its world pose was read and then went stale, however deep it is.
TEST_F(Scene, AMoveTellsOnlyThoseWhosePlaceWasReadSince) {
    const Ref<SceneObject> top = Spawn(R"({"name": "Top", "MoveProbe": {}, "children": [
        {"name": "A", "MoveProbe": {}, "children": [{"name": "A1", "position": [0, 0, 1], "MoveProbe": {}}]},
        {"name": "B", "MoveProbe": {}}]})");
    Step();
    // Reading a pose also reads those of its ancestors: "A/A1" makes A1, A and Top due for a
    // notice, while "B" leaves A and A1 out. The empty case follows a move without any read, so
    // nobody is told.
    const struct {
        std::vector<const char*> read;
        const char* moved;
    } cases[] = {
        {{"A/A1"}, "A1.moved A.moved Top.moved"},
        {{}, ""},
        {{"B"}, "B.moved Top.moved"},
        {{"A", "B"}, "A.moved B.moved Top.moved"},
        {{"A/A1", "A/A1"}, "A1.moved A.moved Top.moved"},
    };
    float z = 0;
    for (const auto& [read, moved] : cases) {
        Hooks();
        for (const char* path : read) {
            top->Find(path)->GetTransform().Position();
        }
        top->GetTransform().SetPosition({0, 0, ++z});
        EXPECT_EQ(Hooks(), moved) << "in move " << z;
    }
    EXPECT_EQ(top->Find("A/A1")->GetTransform().Position(), Vec3(0, 0, z + 1));
    EXPECT_EQ(top->Find("B")->GetTransform().Position(), Vec3(0, 0, z));
}

TEST_F(Scene, AMoveTellsTheChildrenInTheirOrderThroughEveryRearrangement) {
    const Ref<SceneObject> top = Spawn(R"({"name": "Top", "children": [{"name": "A", "MoveProbe": {}},
        {"name": "B", "MoveProbe": {}}, {"name": "C", "MoveProbe": {}}, {"name": "D", "MoveProbe": {}}]})");
    const Ref<SceneObject> aside = Spawn(R"({"name": "Aside"})");
    const auto child = [&](const char* name) {
        // The cases run on one another's results and pass children between two parents, so a name
        // is looked up under both.
        return top->Find(name) ? top->Find(name) : aside->Find(name);
    };
    const struct {
        std::function<void()> change;
        const char* moved;
    } cases[] = {
        {[&] { child("A")->SetSiblingIndex(3); }, "B C D A"},
        {[&] { child("A")->SetSiblingIndex(1); }, "B A C D"},
        {[&] { child("D")->SetSiblingIndex(0); }, "D B A C"},
        {[&] { child("A")->SetSiblingIndex(9); }, "D B C A"},
        {[&] { child("D")->SetParent(aside); }, "B C A"},
        {[&] { child("A")->SetParent(aside); }, "B C"},
        {[&] { child("D")->SetParent(top); }, "B C D"},
        {[&] { child("C")->Destroy(); }, "B D"},
        {[&] { child("B")->SetParent(aside, Keep::World); }, "D"},
        {[&] { child("D")->SetParent(aside); }, ""},
        {[&] { child("A")->SetParent(top); }, "A"},
    };
    Step();
    float x = 0;
    for (const auto& [change, moved] : cases) {
        change();
        // A destroyed child leaves the list only in a step, so the step has to come before the
        // children are read and moved.
        Step();
        for (const Ref<SceneObject>& each : top->Children()) {
            each->GetTransform().Position();
        }
        // Covers the case in which no child is left to read, so that Top itself is still up to
        // date before it moves.
        top->GetTransform().Position();
        Hooks();
        top->GetTransform().SetLocalX(++x);
        EXPECT_EQ(Hooks(), MovedHooks(moved)) << "after the change to " << moved;
        for (const Ref<SceneObject>& each : top->Children()) {
            EXPECT_EQ(each->GetTransform().Position().x, x) << each->Name();
        }
    }
}

// A move stops among the children once it has met all that were read since, so what each child went
// through after its read must not hide one of them.
TEST_F(Scene, AMoveReachesEveryChildReadSinceWhateverItDidMeanwhile) {
    const Ref<SceneObject> top = Spawn(R"({"name": "Top", "children": [{"name": "A", "MoveProbe": {}},
        {"name": "B", "MoveProbe": {}}, {"name": "C", "MoveProbe": {}}]})");
    const Ref<SceneObject> aside = Spawn(R"({"name": "Aside"})");
    const auto child = [&](const char* name) { return top->Find(name); };
    const struct {
        std::function<void()> meanwhile;
        std::vector<const char*> reread;
        const char* moved;
    } cases[] = {
        {[] {}, {}, "A.moved B.moved C.moved"},
        {[&] { child("A")->GetTransform().SetLocalY(1); }, {}, "B.moved C.moved"},
        {[&] { child("A")->GetTransform().SetLocalY(2); }, {"A", "A"}, "A.moved B.moved C.moved"},
        {[&] { child("A")->SetSiblingIndex(2); }, {}, "B.moved C.moved A.moved"},
        {[&] { child("B")->SetParent(aside); }, {}, "C.moved A.moved"},
        {[&] {
             // B is read under the other parent and then made stale by the move back. It is a
             // child of Top again, in the order C A B, yet is not due for a notice.
             aside->Find("B")->GetTransform().Position();
             aside->Find("B")->SetParent(top);
         },
         {},
         "C.moved A.moved"},
        {[&] { child("C")->SetParent(aside); }, {}, "A.moved B.moved"},
        {[&] { aside->Find("C")->SetParent(top); }, {"C"}, "A.moved B.moved C.moved"},
        {[&] { child("A")->Destroy(); }, {}, "B.moved C.moved"},
    };
    Step();
    float x = 0;
    for (const auto& [meanwhile, reread, moved] : cases) {
        for (const Ref<SceneObject>& each : top->Children()) {
            each->GetTransform().Position();
        }
        meanwhile();
        Step();
        for (const char* name : reread) {
            child(name)->GetTransform().Position();
        }
        Hooks();
        top->GetTransform().SetLocalX(++x);
        EXPECT_EQ(Hooks(), moved) << "in move " << x;
        for (const Ref<SceneObject>& each : top->Children()) {
            EXPECT_EQ(each->GetTransform().Position().x, x) << each->Name() << " in move " << x;
        }
    }
}

// A move starts among the children at the first that may have been read since, so whichever child was read
// first, and wherever the read ones go meanwhile, none of them may come before that start.
TEST_F(Scene, AMoveReachesTheReadChildrenWhicheverWasReadFirst) {
    const Ref<SceneObject> top = Spawn(R"({"name": "Top", "children": [{"name": "A", "MoveProbe": {}},
        {"name": "B", "MoveProbe": {}}, {"name": "C", "MoveProbe": {}}, {"name": "D", "MoveProbe": {}}]})");
    const Ref<SceneObject> aside = Spawn(R"({"name": "Aside"})");
    const auto child = [&](char name) {
        const std::string path(1, name);
        return top->Find(path) ? top->Find(path) : aside->Find(path);
    };
    const auto read = [&](std::string_view names) {
        for (const char name : names) {
            child(name)->GetTransform().Position();
        }
    };
    const struct {
        const char* readBefore;
        std::function<void()> change;
        const char* readAfter;
        const char* moved;
    } cases[] = {
        {"CA", [] {}, "", "A C"},
        {"C", [&] { child('D')->SetSiblingIndex(0); }, "", "C"},     // D A B C
        {"CB", [&] { child('C')->SetSiblingIndex(0); }, "", "C B"},  // C D A B
        {"AB", [&] { child('C')->SetParent(aside); }, "", "A B"},    // D A B
        {"AB", [&] { child('A')->GetTransform().SetLocalY(1); }, "", "B"},
        {"BA", [&] { child('A')->SetParent(aside); }, "", "B"},      // D B
        {"D", [&] { child('A')->SetParent(top); }, "A", "D A"},      // D B A
        {"AD", [&] { child('A')->SetSiblingIndex(0); }, "", "A D"},  // A D B
    };
    Step();
    float x = 0;
    for (const auto& [readBefore, change, readAfter, moved] : cases) {
        read(readBefore);
        change();
        read(readAfter);
        Hooks();
        top->GetTransform().SetLocalX(++x);
        EXPECT_EQ(Hooks(), MovedHooks(moved)) << "in move " << x;
        for (const Ref<SceneObject>& each : top->Children()) {
            EXPECT_EQ(each->GetTransform().Position().x, x) << each->Name() << " in move " << x;
        }
        // The check above has read every child, which would make them all due in the next case.
        // Because of this extra move x grows by 2 a case, so the messages name moves 1, 3, 5 and
        // so on.
        top->GetTransform().SetLocalX(++x);  // leaves every child stale again
    }
}

TEST_F(Scene, ADelayedDestructionCountsGameTime) {
    const Ref<SceneObject> object = SceneObject::Create("A");
    object->DestroyAfter(1);
    // At half speed the delay of 1 takes 2 seconds of waiting: 1.9 gives 0.95 of game time, and
    // the further 0.2 brings it to 1.05.
    Time::SetScale(0.5f);
    Wait(1.9);
    EXPECT_TRUE(object);
    Wait(0.2);
    EXPECT_FALSE(object);
}

TEST_F(Scene, ReparentingKeepsTheLocalOrTheWorldPlacement) {
    const Ref<SceneObject> parent = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    const Ref<SceneObject> child = Spawn(R"({"position": [0, 0, 1]})");
    Transform& transform = child->GetTransform();
    // The local placement is kept by default: (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0,
    // 0) and shifted to (3, 0, 0).
    child->SetParent(parent);
    EXPECT_NEAR(glm::distance(transform.Position(), Vec3(3, 0, 0)), 0, 1e-5);
    parent->GetTransform().SetLocalY(4);
    child->SetParent(nullptr, Keep::World);
    EXPECT_NEAR(glm::distance(transform.LocalPosition(), Vec3(3, 4, 0)), 0, 1e-5);
    EXPECT_EQ(transform.LocalScale(), Vec3(2));
    child->SetParent(parent);
    // The child hangs under the parent again at this point, so the call would close a cycle.
    EXPECT_THROW(parent->SetParent(child), InvalidOperationError);
}

TEST_F(Scene, RectanglesFollowTheirParent) {
    const Ref<SceneObject> panel =
        Spawn(R"({"rect": {"anchor": [0, 0], "pivot": 0, "size": [400, 200]}, "children": [
        {"rect": {"anchor": "fill-top", "margin": [10, 0, 30, 0], "size": [0, 50], "position": [0, -5]}}]})");
    RectTransform& bar = panel->Child(0)->GetRect();
    // The margins cut 10 from the left and 30 from the right of 400, giving x 10 to 370. The bar
    // hangs 5 below the top at 200, so y runs from 145 to 195.
    EXPECT_EQ(bar.WorldRect(), (Rect{{10, 145}, {370, 195}}));
    bar.Translate({0, -45, 0});
    // The offset from the top edge is now 50 and survives the resize: with a top at 100 the bar
    // spans y 0 to 50, and x 10 to 70.
    panel->GetRect().SetSize({100, 100});
    EXPECT_EQ(bar.WorldRect(), (Rect{{10, 0}, {70, 50}}));
}

class SceneLoads : public Scene {
protected:
    // The list fixes the indices that the tests load by: 0 is One, 1 is Two, 2 is Broken. The
    // files have to be in place before the first load, whose hooks are then discarded.
    SceneLoads() {
        AddFile("settings/scenes.json", R"(["One", "Two", "Broken"])");
        AddFile("scenes/One.json",
                R"({"objects": [{"name": "A", "Probe": {}}, {"name": "K", "Keeper": {}, "Probe": {}}]})");
        AddFile("scenes/Two.json",
                R"({"objects": [{"name": "B", "Probe": {}}, {"name": "Copy", "Keeper": {}, "Probe": {}}]})");
        AddFile("scenes/Broken.json", R"({"objects": [{"Nonsense": {}}]})");
        Scenes::Load(0);
        Step();
        Hooks();
    }
};

TEST_F(SceneLoads, HoldUntilAllowedAndSpareKeptObjects) {
    const Ref<Keeper> keeper = Keeper::Instance();
    const auto load = Scenes::Load(1, false);
    Step(3);
    // A held load stops at 0.9 however many steps pass, and the old scene stays active until
    // activation is allowed.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_EQ(Scenes::ActiveName(), "One");

    Hooks();
    load->AllowActivation(true);
    Step();
    // K is spared by the change and joined the updates earlier, so it precedes B and gets no
    // "off". "Copy" brings a second Keeper and is dropped without a single hook.
    EXPECT_EQ(Hooks(), "A.off A.destroyed B.created B.on B.first K.update B.update");
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Keeper::Instance(), keeper);
    EXPECT_FALSE(Single<World>().Find("Copy"));
}

TEST_F(SceneLoads, ABrokenSceneLeavesTheOldOne) {
    // A fault in the scene's content shows up on the returned load and in the log, with the old
    // objects untouched, whereas a bad index throws straight from the call.
    const auto load = Scenes::Load(2);
    Step();
    EXPECT_TRUE(load->HasFailed());
    EXPECT_EQ(TakeErrors("scenes/Broken.json: objects[0].Nonsense"), 1);
    EXPECT_TRUE(Single<World>().Find("A"));
    EXPECT_THROW(Scenes::Load(-1), IndexOutOfRangeError);
}

}  // namespace
