/*
 * Checks the engine's small building blocks one by one: events, links to objects, the registry of
 * singles, checked arithmetic, ordered maps, rotations and JSON text. Most cases need no game and
 * use plain objects; the last ones run on the EngineTest fixture, since frames, physics steps and
 * seeds belong to a running game. Listener is the common helper, an Object that writes down what
 * reaches it. Several tests end an object halfway, because events and links must notice that by
 * themselves.
 */
#include <thread>

#include "Engine/Core/Checked.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Registry.h"
#include "Engine/Core/Time.h"
#include "Support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct Listener : Object {
    void Hear(int value) { heard.push_back(value); }
    void Tick() { heard.push_back(0); }

    std::vector<int> heard;
};

TEST(Events, ARaiseRunsTheListenersItBeganWith) {
    Event<int> event;
    Listener listener;
    // Run first, this takes away all of the listener's subscriptions, Hear among them, and adds
    // Tick. The running raise still calls Hear with 1 and not yet Tick; the second raise calls
    // Tick alone.
    event.Subscribe(&listener, [&] {
        event.Unsubscribe(&listener);
        event.Subscribe(&listener, &Listener::Tick);
    });
    event.Subscribe(&listener, &Listener::Hear);
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(listener.heard, ElementsAre(1, 0));
}

TEST(Events, UnsubscribingAMethodLeavesTheOwnersOthers) {
    Event<int> event;
    Listener listener;
    event.Subscribe(&listener, &Listener::Hear);
    event.Subscribe(&listener, &Listener::Tick);
    // Names the method, so Tick stays; without it, as in the test above, the owner would lose
    // both.
    event.Unsubscribe(&listener, &Listener::Hear);
    event.Raise(1);
    EXPECT_THAT(listener.heard, ElementsAre(0));
}

TEST(Events, AListenerMayFreeItsOwnerAndTheEvent) {
    auto event = std::make_unique<Event<int>>();
    auto owner = std::make_shared<Listener>();
    Listener survivor;
    event->Subscribe(owner.get(), [&, self = owner.get()](int value) {
        owner.reset();
        event.reset();
        self->Hear(value);
    });
    event->Subscribe(owner.get(), [] { ADD_FAILURE() << "its owner is gone"; });
    // Comes last, so it is reached only after the first listener has freed the event, and must
    // still get the 7.
    event->Subscribe(&survivor, &Listener::Hear);
    event->Raise(7);
    EXPECT_THAT(survivor.heard, ElementsAre(7));
}

// Ended subscriptions are swept out only now and then; until then they must neither run nor count.
TEST(Events, ListenersThatComeAndGoKeepTheOrderOfThoseLeft) {
    Event<> event;
    std::vector<std::unique_ptr<Listener>> listeners;
    std::vector<int> calls;
    std::vector<int> expected;
    for (int id = 0; id < 40; ++id) {
        listeners.push_back(std::make_unique<Listener>());
        event.Subscribe(listeners.back().get(), [&calls, id] { calls.push_back(id); });
        if (id % 3 == 1) {
            // Frees listeners 0, 3, 6 and so on up to 36. Number 39 stays, because there is no 40
            // to free it.
            listeners[id - 1].reset();  // its subscription ends with it
        }
    }
    for (int id = 0; id < 40; ++id) {
        if (listeners[id]) {
            expected.push_back(id);
        }
    }
    EXPECT_EQ(event.ListenerCount(), expected.size());
    event.Raise();
    EXPECT_EQ(calls, expected);
}

TEST(Events, AListenersErrorReachesTheRaiser) {
    Event<> event;
    Listener listener;
    event.Subscribe(&listener, [] { throw InvalidOperationError("on purpose"); });
    // Subscribed after the one that throws, so the raise has to end before reaching it.
    event.Subscribe(&listener, &Listener::Tick);
    EXPECT_THROW(event.Raise(), InvalidOperationError);
    EXPECT_TRUE(listener.heard.empty());
}

TEST(Refs, TurnFalseWithTheirTargetAndKeepTheirIdentity) {
    auto owner = std::make_shared<Listener>();
    const Ref<Listener> link = owner;
    const Ref<Object> base = link;
    EXPECT_EQ(base.Cast<Listener>(), link);
    // As answers a wrong type with an empty link, whereas Cast throws.
    EXPECT_FALSE(base.As<Component>());
    EXPECT_THROW(base.Cast<Component>(), InvalidCastError);

    // A copy is an object of its own. It must not take over the links to its source, which is
    // checked below once the source is gone.
    const Listener copy = *owner;
    owner.reset();
    EXPECT_FALSE(link);
    // Two links to the same dead target are still equal, though both are false by now.
    EXPECT_EQ(link, base);
    EXPECT_NE(link, Ref(&copy));
    EXPECT_THAT([&] { link->Tick(); },
                ThrowsMessage<MissingObjectError>(HasSubstr("Listener has been destroyed")));
    EXPECT_THAT([] { Ref<Listener>()->Tick(); }, ThrowsMessage<MissingObjectError>(HasSubstr("is empty")));
}

TEST(Refs, ReachAnInterfaceOfTheirTarget) {
    struct Loud {
        virtual ~Loud() = default;
        int volume = 3;
    };
    struct LoudListener : Listener, Loud {};
    auto owner = std::make_shared<LoudListener>();
    const Ref<Object> base = owner;
    const Ref<Loud> loud = base.As<Loud>();
    // Loud is the second base, so its address inside the object differs from that of Listener; the
    // link must give the adjusted pointer and still equal the link to the Object.
    EXPECT_EQ(loud.Get(), static_cast<Loud*>(owner.get()));
    EXPECT_EQ(loud, base);
    EXPECT_EQ(loud->volume, 3);
    Listener quiet;
    EXPECT_FALSE(Ref<Loud>::Of(&quiet));
    EXPECT_FALSE(Ref<Loud>::Of(nullptr));
    owner.reset();
    EXPECT_FALSE(loud);
}

// Cells are used again once their last link is gone, so a link that outlives its target must keep its own.
TEST(Refs, KeepTheirTargetsWhileOthersComeAndGo) {
    std::vector<std::shared_ptr<Listener>> owners;
    std::vector<Ref<Listener>> links;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 5000; ++i) {
            owners.push_back(std::make_shared<Listener>());
            links.emplace_back(owners.back());
        }
        // Every third object ends, and the links of every other of those go too.
        for (size_t i = owners.size() - 5000; i < owners.size(); i += 3) {
            // Ends the target but, for odd indices, keeps its link. Such a link must stay empty
            // even when later rounds make new objects.
            owners[i].reset();
            if (i % 2 == 0) {
                // Gives up the last link to a dead object, which frees its cell for the next
                // round.
                links[i] = {};
            }
        }
    }
    for (size_t i = 0; i < owners.size(); ++i) {
        // For a freed owner both sides are null; a link whose cell had been given away would point
        // at a later object instead.
        ASSERT_EQ(links[i].Get(), owners[i].get()) << i;
        if (owners[i]) {
            ASSERT_EQ(links[i], Ref(owners[i].get())) << i;
        }
    }
}

TEST(Refs, WorkOnAnyThread) {
    bool wasTrue = false;
    bool turnedFalse = false;
    // The results are carried out as flags and read after the join, which makes the thread's
    // writes visible here.
    std::thread([&] {
        auto owner = std::make_shared<Listener>();
        const Ref<Listener> link = owner;
        wasTrue = link.Get() == owner.get();
        owner.reset();
        turnedFalse = !link;
    }).join();
    EXPECT_TRUE(wasTrue);
    EXPECT_TRUE(turnedFalse);
}

TEST(Registries, EachGameHasItsOwnSingles) {
    struct Counter {
        int count = 0;
    };
    struct Other {
        int count = 0;
    };
    {
        Registry first;
        // Single makes the object at first use and returns the same one afterwards. It goes by
        // type, so Other gets its own count although it looks the same.
        ++Single<Counter>().count;
        ++Single<Counter>().count;
        EXPECT_EQ(Single<Other>().count, 0);
        EXPECT_EQ(Single<Counter>().count, 2);
    }
    // With the registry gone there is no game to ask, which is an error. In a new one, Find
    // answers null for what has not been made yet.
    EXPECT_THROW(Registry::Find<Counter>(), InvalidOperationError);
    Registry second;
    EXPECT_EQ(Registry::Find<Counter>(), nullptr);
    EXPECT_EQ(Single<Counter>().count, 0);
}

TEST(Checked, MistakesAreTypedErrors) {
    std::vector<int> none;
    EXPECT_THROW(At(none, 0), IndexOutOfRangeError);
    EXPECT_THROW(At(std::vector{1}, -1), IndexOutOfRangeError);
    EXPECT_THROW(Last(none), InvalidOperationError);
    EXPECT_THROW(Random().Pick(none), IndexOutOfRangeError);
    EXPECT_THROW(Remainder(1, 0), DivideByZeroError);
    // The result would be 2147483648, one more than an int holds; in plain C++ this division is
    // undefined.
    EXPECT_THROW(Divide(INT_MIN, -1), OverflowError);
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
}

TEST(OrderedMaps, KeepOrderAndAddresses) {
    OrderedMap<int, int> map{{9, 1}, {3, 2}};
    // The hundred insertions that follow must not move this element, so callers may keep pointers
    // to values.
    const int* first = &map.At(9);
    for (int key = 100; key < 200; ++key) {
        map[key] = key;
    }
    EXPECT_EQ(first, map.Find(9));
    EXPECT_THROW(map.Add(3, 0), ArgumentError);
    EXPECT_THROW(map.At(4), KeyNotFoundError);

    OrderedMap<int, int> copy{{5, 0}, {1, 0}, {3, 0}};
    map = copy;
    map.Remove(5);
    // A key that was removed and set again goes to the end, hence 1, 3, 5. The copy still holds
    // its 0, as the two maps share nothing.
    map[5] = 1;
    EXPECT_THAT(map.Keys(), ElementsAre(1, 3, 5));
    EXPECT_EQ(copy.At(5), 0);
}

TEST(Math, RoundingIsHalfToEvenAndNeverUndefined) {
    // A value halfway between two whole numbers goes to the even one, so 1.5 and 2.5 both give 2.
    // Values beyond an int stop at its bound, and NaN gives 0.
    const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},        {2.5, 2},
                                            {-1.5, -2}, {1e30, INT_MAX}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    }
}

TEST(Math, RotationsAreLeftHandedAndReadBack) {
    EXPECT_NEAR(glm::distance(FromYaw(90) * Forward, Right), 0, 1e-6);
    EXPECT_NEAR(glm::distance(FromEuler({90, 0, 0}) * Forward, -Up), 0, 1e-6);
    // Pitched to 90, yaw and roll turn about the same axis and many angles fit; the one with no
    // roll is expected.
    for (Vec3 euler : {Vec3(10, 200, 30), Vec3(350, 0, 270), Vec3(90, 45, 0), Vec3(0, 180, 0)}) {
        EXPECT_NEAR(glm::distance(ToEuler(FromEuler(euler)), euler), 0, 0.01);
    }
    const Vec3 direction = Normalized(Vec3(-1, 2, -3));
    EXPECT_NEAR(glm::distance(LookRotation(direction) * Forward, direction), 0, 1e-6);
    // A zero direction has no rotation, so the second argument is returned as it is.
    EXPECT_EQ(LookRotation({}, FromYaw(5)), FromYaw(5));
    EXPECT_EQ(Normalized(Vec3()), Vec3());
}

TEST(JsonText, RoundTripsInOrderWithShortFloats) {
    // The last number is 2 to the power of 53 plus 1, which a double cannot hold, so whole numbers
    // must be kept as integers to come back unchanged.
    const std::string text = R"({"z":[1,-2.5,true,null],"a":{"q":"\"é\n"},"big":9007199254740993})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    // The float is written as the shortest text that reads back to it, not as the longer digits of
    // the double. NaN becomes null, and a byte that is not UTF-8 the replacement character.
    EXPECT_EQ(Json().Push(0.1f).Push(2.f).Push(NAN).Push("\xff").Dump(), "[0.1,2.0,null,\"\uFFFD\"]");
}

TEST(JsonText, RefusesBrokenAndBottomlessText) {
    // Nothing at all, text cut short, a number beyond a double, and nesting deep enough to exhaust
    // the stack of a recursive parser without a limit. 64 levels must still pass.
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("1e999"), std::string(100'000, '[')}) {
        EXPECT_THAT([&] { Json::Parse(text, "save"); }, ThrowsMessage<LoadError>(HasSubstr("save: ")));
    }
    EXPECT_NO_THROW(Json::Parse(std::string(64, '[') + std::string(64, ']')));
}

using Frames = support::EngineTest;

TEST_F(Frames, PhysicsAndAgentsFollowGameTimeAndALongFrameIsCapped) {
    int steps = 0;
    int agentFrames = 0;
    FrameLoop::On(Phase::Physics).Subscribe(&log, [&] { ++steps; });
    FrameLoop::On(Phase::Agents).Subscribe(&log, [&] { ++agentFrames; });
    // One frame of 30 s runs just 5 physics steps, while the clock moves on by the full 30000 ms.
    Step(1, 30);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(Time::UtcNowMs(), StartUtcMs + 30'000);
    Time::SetScale(0);
    // Ten frames with time standing still add neither a physics step nor an agent frame.
    Step(10);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(agentFrames, 1);
}

TEST_F(Frames, ASeedRepeatsTheRollsButALaterLaunchNotTheGuids) {
    SeedRandom(5, 1000);
    const uint64_t roll = GameRandom().NextBits();
    const std::string guid = NewGuid();
    SeedRandom(5, 2000);
    // A draw from the visual source in between must not shift the game's own rolls.
    VisualRandom().Value();
    EXPECT_EQ(GameRandom().NextBits(), roll);
    // The seed 5 is the same both times; only the second argument differs, and it alone must
    // change the guid.
    EXPECT_NE(NewGuid(), guid);
    EXPECT_EQ(guid.size(), 36u);
}

}  // namespace
